# cmake -DREADME=... -DOUT=... -P MakeGuideText.cmake
# The README's "Using it" section as a C++ header, for the Help menu's guide. Pictures are
# left out: the guide window has none of the README's files beside it.
file(READ "${README}" readme)
string(FIND "${readme}" "## Using it\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "README.md has no \"## Using it\" section")
endif()
string(SUBSTRING "${readme}" ${start} -1 rest)
string(LENGTH "## Using it\n" headLength)
string(SUBSTRING "${rest}" ${headLength} -1 body)
string(FIND "${body}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${body}" 0 ${end} body)
endif()
string(REGEX REPLACE "!\\[[^]]*\\]\\([^)]*\\)\n?" "" body "${body}")
file(WRITE "${OUT}.new" "// Made from README.md by MakeGuideText.cmake.\n#pragma once\n\n"
     "inline constexpr const char GuideMarkdown[] = R\"velnori(${body})velnori\";\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
