# The engine's folders stand in layers: a file may include its own folder and the folders of
# lower layers, never a folder of its own layer or one above it.
# Usage: cmake -DENGINE=<src/engine> -P engine_rooms.cmake
set(layer_text 0)
set(layer_files 0)
set(layer_messages 1)
set(layer_help 1)
set(layer_project 2)
set(layer_design 3)
set(layer_settings 3)
set(layer_parms 4)
set(layer_tools 4)
set(layer_options 5)
set(layer_desktop 3)

include(${CMAKE_CURRENT_LIST_DIR}/rooms.cmake)
check_rooms(engine "${ENGINE}" "")
