# SPDX-License-Identifier: GPL-3.0-or-later
# Re-extracts the texts of the sources into a copy of the translation file, as the
# kelvara_lupdate target does, then checks the copy: a text added to the windows
# without being carried into the .ts has no translation there, and fails.
# -DLUPDATE=... -DTS=... -DCOPY=... -DCHECK=... -DARGS="..." (lupdate arguments before -ts)
configure_file(${TS} ${COPY} COPYONLY)
execute_process(COMMAND ${LUPDATE} ${ARGS} -ts ${COPY} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}): ${out}")
endif()
execute_process(COMMAND ${CHECK} ${COPY} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "texts of the sources lack an English translation: build the target kelvara_lupdate, "
    "then translate them in translations/kelvara_en.ts")
endif()
