message(STATUS "cli tests: ${CLI}")
