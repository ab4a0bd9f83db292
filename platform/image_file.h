// The image component: reads an image file into a picture that a picture box shows.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

class ImageFile final
{
public:
    // Only the top-left part of this size is kept of each picture read (what a box of that size
    // shows); an empty size keeps the whole picture.
    explicit ImageFile(const QSize& shown = QSize()) : m_shown(shown) {}

    // Reads the image file named (a path as the program's paths are written, resolved as they
    // are) in any format Qt reads. Only a regular file is read, so a pipe or a device never
    // blocks. When it cannot be read (no name, missing, not an image, larger than Qt allows),
    // the picture is null.
    void Load(const QString& fileName);

    // The picture of the last Load, its pixels as stored in the file.
    const QImage& Picture() const { return m_picture; }

private:
    QSize m_shown;
    QImage m_picture;
};

} // namespace platform
