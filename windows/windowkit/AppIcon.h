#pragma once

#include <QIcon>
#include <QImage>

namespace velnori {

// The program's icon: a full Moon over a dish antenna that points at it, on a night sky.
QImage PaintAppIcon(int size);

// The icon at the sizes window managers and panels ask for.
QIcon AppIcon();

}  // namespace velnori
