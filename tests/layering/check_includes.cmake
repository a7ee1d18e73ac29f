# The include rule of the source tree: src/core includes only core headers (and system or
# library headers); the subsystem folders never include the composition root, the platform,
# the programs, SDL or ImGui. Fails with the offending lines.
set(subsystems clock company production trade land estate bank invest save services)
set(bad "")

file(GLOB_RECURSE core_files ${SRC}/core/*.h ${SRC}/core/*.cpp ${SRC}/core/*.in)
foreach(f ${core_files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(l ${lines})
    if(NOT l MATCHES "#[ \t]*include[ \t]*\"(core/[^\"]+|BuildConfig\\.h)\"")
      list(APPEND bad "${f}: ${l}")
    endif()
  endforeach()
endforeach()

foreach(dir ${subsystems})
  file(GLOB_RECURSE files ${SRC}/${dir}/*.h ${SRC}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(l ${lines})
      if(l MATCHES "#[ \t]*include[ \t]*[\"<](game|platform|app)/" OR l MATCHES "#[ \t]*include[ \t]*[\"<](SDL|imgui)")
        list(APPEND bad "${f}: ${l}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  string(REPLACE ";" "\n" text "${bad}")
  message(FATAL_ERROR "includes that break the layering:\n${text}")
endif()
