# The window layer's folders stand in layers: at the bottom the window services and the look,
# then the shared controls, then the modules the program loads when first used, then the
# windows by domain, and on top the main window and start-up. A file may include its own folder,
# the folders of lower layers and the engine, never a folder of its own layer or one above it.
# Usage: cmake -DGUI=<src/gui> -DENGINE=<src/engine> -P window_rooms.cmake
set(layer_services 0)
set(layer_style 0)
set(layer_controls 1)
set(layer_printing 2)
set(layer_helpwindow 2)
set(layer_graph 2)
set(layer_estimator 2)
set(layer_updates 2)
set(layer_workbook 2)
set(layer_input 3)
set(layer_results 3)
set(layer_tools 3)
set(layer_options 3)
set(layer_help 3)
set(layer_shell 4)

include(${CMAKE_CURRENT_LIST_DIR}/rooms.cmake)
get_filename_component(ENGINE "${ENGINE}" ABSOLUTE)
check_rooms(window "${GUI}" "${ENGINE}")
