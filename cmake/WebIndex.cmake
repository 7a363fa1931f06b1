# cmake -DIN=page.html -DOUT=index.html -P WebIndex.cmake
# The page that loads the program's script from beside it (emscripten writes the one-file page
# from the same template, with the script inside).
file(READ ${IN} page)
string(REPLACE "{{{ SCRIPT }}}" "<script src=\"ortskurven.js\"></script>" page "${page}")
file(WRITE ${OUT} "${page}")
