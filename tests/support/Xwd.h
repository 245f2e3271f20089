#pragma once

#include <QByteArray>
#include <QImage>

// Reads an X window dump as `xwd` writes it for a true-colour screen
// (ZPixmap, 24 or 32 bits per pixel). Anything else gives a null image.
QImage ReadXwd(const QByteArray& data);
