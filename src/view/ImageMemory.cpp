#include "ImageMemory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace zantrel {

namespace {

constexpr int kBytesPerPixel = 4;

} // namespace

CImageMemory::~CImageMemory()
{
    Release(m_block);
}

// Pages of their own, so that releasing them gives them back to the system
// whatever the allocator would keep.
CImageMemory::CBlock CImageMemory::Allocate(QSize capacity)
{
    CBlock block;
    block.bytes = static_cast<std::size_t>(capacity.width()) * capacity.height() * kBytesPerPixel;
    if (block.bytes == 0)
        return block;
    block.data = mmap(nullptr, block.bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block.data == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void CImageMemory::Release(CBlock& block)
{
    if (block.data)
        munmap(block.data, block.bytes);
    block = {};
}

QImage CImageMemory::ImageOn(const CBlock& block, QSize capacity, QSize deviceSize, qreal devicePixelRatio)
{
    if (!block.data || deviceSize.isEmpty())
        return QImage();
    QImage image(static_cast<uchar*>(block.data), deviceSize.width(), deviceSize.height(),
                 static_cast<qsizetype>(capacity.width()) * kBytesPerPixel, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

bool CImageMemory::Resize(QImage& image, QSize logicalSize, qreal devicePixelRatio, QSize room)
{
    const QSize deviceSize = (logicalSize * devicePixelRatio).expandedTo({0, 0});
    // An image that was copied away from this memory (written to while shared)
    // left its pixels elsewhere.
    bool kept = m_block.data != nullptr && image.constBits() == m_block.data &&
                image.devicePixelRatio() == devicePixelRatio;
    if (deviceSize.width() > m_capacity.width() || deviceSize.height() > m_capacity.height()) {
        // The old pixels are not wanted: a resize draws everything again. A
        // window that grows past its first size is being dragged larger: the
        // memory takes all the room at once (only pages drawn on are ever
        // used), so that the drag does not ask for memory at every step.
        image = QImage();
        const bool first = m_block.data == nullptr;
        Release(m_block);
        m_capacity = deviceSize.expandedTo(first ? room.boundedTo(deviceSize * 9 / 8) : room);
        m_block = Allocate(m_capacity);
        kept = false;
    }
    image = ImageOn(m_block, m_capacity, deviceSize, devicePixelRatio);
    return kept && !image.isNull();
}

bool CImageMemory::IsOversized(const QImage& image) const
{
    const qint64 needed = static_cast<qint64>(image.width()) * image.height();
    return static_cast<qint64>(m_capacity.width()) * m_capacity.height() > 2 * needed;
}

void CImageMemory::Compact(QImage& image)
{
    const QSize deviceSize = image.size();
    CBlock block = Allocate(deviceSize);
    QImage compact = ImageOn(block, deviceSize, deviceSize, image.devicePixelRatio());
    for (int y = 0; y < deviceSize.height(); ++y)
        std::memcpy(compact.scanLine(y), image.constScanLine(y),
                    static_cast<std::size_t>(deviceSize.width()) * kBytesPerPixel);
    image = compact;
    Release(m_block);
    m_block = block;
    m_capacity = deviceSize;
}

} // namespace zantrel
