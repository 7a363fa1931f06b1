# cmake -DPOT=ok_pot -DPYTHON=python3 -DPO=tools/po.py -DPAGE=web_page.js -DHOSTS=src/host
#       -DDATA=data -DOUT=file -DEXPECTED=po/ortskurven.pot -P pot_current.cmake
# The template the program's texts give now must be the one in po/: `make pot` writes it again.
execute_process(COMMAND ${POT} ${OUT}.screens RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ok_pot failed (status ${status})")
endif()
execute_process(COMMAND ${PYTHON} ${PO} template ${OUT} ${OUT}.screens ${PAGE} ${HOSTS} ${DATA}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tools/po.py template failed (status ${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "po/ortskurven.pot is not the template of the program's texts: run "
                      "`make pot` and commit it with the catalogs it merges into (diff ${OUT} ${EXPECTED})")
endif()
