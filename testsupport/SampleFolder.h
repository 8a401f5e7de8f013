#pragma once

#include <string>

#include "TempFolder.h"

// A folder with the example station, time-zone and frequency files and the given
// settings file (none when empty).
inline void WriteExampleFiles(const TempFolder& f, const std::string& env) {
    f.Write("myqth.txt",
            "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nReykjavik,64.09,-21.56\r\n"
            "\xE5\xA4\xA7\xE9\x98\xAA,34.41,135.30\r\n");
    f.Write("time-zone.txt", "-9\r\n");
    f.Write("freq.txt", "50.1\r\n144.1\r\n432.1\r\n1296\r\n");
    if (!env.empty()) f.Write("env.txt", env);
}

// A settings file with the given slots: 0, 1, 2, 3, 8, 9, 10, 11, 12.
inline std::string EnvText(int x1, int y1, int x2, int y2, int freq, int stn1, int stn2, int step, int real) {
    const int v[] = {x1, y1, x2, y2, freq, stn1, stn2, step, real};
    const char* keys[] = {"[FORM1POSX]", "[FORM1POSY]", "[FORM2POSX]", "[FORM2POSY]", "[FREQ]",
                          "[STN1]",      "[STN2]",      "[STEP]",      "[REAL]"};
    std::string text;
    for (int i = 0; i < 9; ++i) text += std::string(keys[i]) + "\r\n" + std::to_string(v[i]) + "\r\n";
    return text;
}
