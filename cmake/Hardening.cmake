# Hardened code and links for every program and module: checked buffer functions, stack
# protection, and read-only relocations resolved at load (-z now: every symbol is bound when
# a library is loaded, so a module that does not fit fails at once, never half-way).
# Not with the fuzzing sanitizers, which bring their own checks.
if(NOT DELK_FUZZ)
  # Checked functions need optimisation; a Debug build would only warn.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      -fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
