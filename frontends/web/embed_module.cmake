# Writes a compiled WebAssembly module into a page script as one constant of
# hexadecimal digits, for the page to compile before anything is downloaded.
# cmake -DINPUT=<module.wasm> -DNAME=<constant> -DSOURCE=<what it is built from> -DOUTPUT=<script.js> -P embed_module.cmake
file(READ ${INPUT} digits HEX)
file(WRITE ${OUTPUT}
  "// ${SOURCE} as a WebAssembly module, in hexadecimal digits. Printed by the\n"
  "// build (frontends/web/embed_module.cmake); do not edit.\n"
  "'use strict';\n\n"
  "const ${NAME} = '${digits}';\n")
