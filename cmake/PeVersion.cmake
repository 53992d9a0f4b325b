# Reads the version resource of a Windows executable or library, in script mode
# too (CPack's scripts: cmake/msi/MakeMsi.cmake, cmake/Sbom.cmake), on any host.

# Sets VERSION_VAR to FILE's file version as Windows shows it ("2.0.0.0", from
# the VS_FIXEDFILEINFO of its version resource) and LANGUAGE_VAR to the
# decimal language of the resource's Translation ("1033"; "0" when it names
# none); both empty when FILE is no PE file or carries no version resource.
function(kelvara_pe_version file version_var language_var)
  set(${version_var} "" PARENT_SCOPE)
  set(${language_var} "" PARENT_SCOPE)
  file(READ "${file}" _magic LIMIT 2 HEX)
  if(NOT _magic STREQUAL "4d5a")
    return()
  endif()
  file(READ "${file}" _hex HEX)
  # The structure's signature 0xFEEF04BD, little-endian, on a byte boundary;
  # the resource sits near the end, after the code.
  set(_from -1)
  string(LENGTH "${_hex}" _end)
  while(_end GREATER 0)
    string(SUBSTRING "${_hex}" 0 ${_end} _part)
    string(FIND "${_part}" "bd04effe" _at REVERSE)
    if(_at EQUAL -1)
      return()
    endif()
    math(EXPR _odd "${_at} % 2")
    if(_odd EQUAL 0)
      set(_from ${_at})
      break()
    endif()
    set(_end ${_at})
  endwhile()
  if(_from EQUAL -1)
    return()
  endif()
  # dwFileVersionMS and dwFileVersionLS follow the signature and strucVersion.
  set(_numbers "")
  foreach(_word 16 24)
    math(EXPR _at "${_from} + ${_word}")
    string(SUBSTRING "${_hex}" ${_at} 8 _le)
    string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" _be "${_le}")
    string(SUBSTRING "${_be}" 0 4 _high)
    string(SUBSTRING "${_be}" 4 4 _low)
    math(EXPR _high "0x${_high}")
    math(EXPR _low "0x${_low}")
    list(APPEND _numbers ${_high} ${_low})
  endforeach()
  list(JOIN _numbers "." _version)
  # The Translation value: "Translation" in UTF-16 with its terminator, then,
  # on the next 32-bit boundary, the language and the code page.
  set(_language 0)
  string(FIND "${_hex}" "5400720061006e0073006c006100740069006f006e000000" _at REVERSE)
  math(EXPR _odd "${_at} % 2")
  if(_at GREATER -1 AND _odd EQUAL 0)
    math(EXPR _byte "(${_at} / 2 + 24 + 3) / 4 * 4")
    math(EXPR _at "${_byte} * 2")
    string(SUBSTRING "${_hex}" ${_at} 4 _le)
    string(REGEX REPLACE "^(..)(..)$" "\\2\\1" _be "${_le}")
    math(EXPR _language "0x${_be}")
  endif()
  set(${version_var} "${_version}" PARENT_SCOPE)
  set(${language_var} "${_language}" PARENT_SCOPE)
endfunction()
