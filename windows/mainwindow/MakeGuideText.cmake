# cmake -DREADME=... -DOUT=... -P MakeGuideText.cmake
# The user's guide of the Help menu as a C++ header: the README from its "The first
# evening" section to its end, less the sections for developers. Pictures are left out:
# the guide window has none of the README's files beside it. The guide window puts the list
# of the sections above it (MarkdownContents), and the links between sections
# ("#tracking") lead to the headings it anchors (HeadingAnchors), as on GitHub.
file(READ "${README}" readme)
string(FIND "${readme}" "## The first evening\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "README.md has no \"## The first evening\" section")
endif()
string(SUBSTRING "${readme}" ${start} -1 body)
# Sections not for the user of the program.
foreach(skipped "For developers")
  string(FIND "${body}" "## ${skipped}\n" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${body}" ${at} -1 rest)
    string(LENGTH "## ${skipped}\n" headLength)
    string(SUBSTRING "${rest}" ${headLength} -1 after)
    string(FIND "${after}" "\n## " next)
    string(SUBSTRING "${body}" 0 ${at} before)
    if(next EQUAL -1)
      set(body "${before}")
    else()
      math(EXPR next "${next} + 1")
      string(SUBSTRING "${after}" ${next} -1 after)
      set(body "${before}${after}")
    endif()
  endif()
endforeach()
string(REGEX REPLACE "!\\[[^]]*\\]\\([^)]*\\)\n?" "" body "${body}")
file(WRITE "${OUT}.new" "// Made from README.md by MakeGuideText.cmake.\n#pragma once\n\n"
     "inline constexpr const char GuideMarkdown[] = R\"velnori(${body})velnori\";\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
