#include "platform/image_file.h"

#include "platform/paths.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

void ImageFile::Load(const QString& fileName)
{
    m_picture = QImage();
    if (fileName.isEmpty())
        return;
    const QString path = ResolvePath(fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QImageReader reader(path);
    if (!m_shown.isEmpty()) {
        // A reader that can cut the picture reads no more than is kept. The part asked for lies
        // within the picture, which would otherwise be padded to it.
        const QSize stored = reader.size();
        if (stored.isValid())
            reader.setClipRect(QRect(QPoint(0, 0), m_shown.boundedTo(stored)));
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return;
    if (!m_shown.isEmpty() && (picture.width() > m_shown.width() || picture.height() > m_shown.height()))
        picture = picture.copy(QRect(QPoint(0, 0), m_shown.boundedTo(picture.size())));
    // One stored pixel to each pixel shown, whatever scale the file's name asks for ("@2x").
    picture.setDevicePixelRatio(1);
    m_picture = picture;
}

} // namespace platform
