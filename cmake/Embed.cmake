# lx_embed(TARGET NAME FILE): carries FILE inside TARGET as the read-only symbols
# lx_res_NAME (the bytes) and lx_res_NAME_size (their count, a size_t). FILE may be a
# generator expression such as $<TARGET_FILE:...>; the bytes are assembled in with .incbin, so
# nothing is converted or looked up at run time.
function(lx_embed target name file)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/embed/${name}.S")
  file(GENERATE OUTPUT "${asm}" CONTENT
".section .rodata.lx_res_${name},\"a\",@progbits
.global lx_res_${name}
.global lx_res_${name}_size
.balign 16
lx_res_${name}:
.incbin \"${file}\"
lx_res_${name}_end:
.byte 0
.balign 8
lx_res_${name}_size:
.quad lx_res_${name}_end - lx_res_${name}
.section .note.GNU-stack,\"\",@progbits
")
  target_sources(${target} PRIVATE "${asm}")
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${file}" GENERATED TRUE)
endfunction()
