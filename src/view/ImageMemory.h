#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>

namespace zantrel {

// The memory under one off-screen window image, kept while the window changes
// size: it is replaced only when the image must grow past it, and given back to
// the system at once when Compact moves the pixels into memory of their size.
class CImageMemory {
  public:
    CImageMemory() = default;
    CImageMemory(const CImageMemory&) = delete;
    CImageMemory& operator=(const CImageMemory&) = delete;
    ~CImageMemory();

    // Makes image (the one image living on this memory) an RGB32 image of the
    // logical size at the device pixel ratio; its pixels are left as they are.
    // The first memory is a little larger than the image; memory that must
    // grow takes room (in device pixels, the screen's size) at once, so that
    // a drag to a larger size does not ask for memory at every step.
    // Returns whether the image still holds its pixels: the same memory at
    // the same ratio, each pixel where it was.
    bool Resize(QImage& image, QSize logicalSize, qreal devicePixelRatio, QSize room);
    // The memory holds more than twice the pixels the image needs.
    bool IsOversized(const QImage& image) const;
    // Moves the image's pixels into memory of just their size.
    void Compact(QImage& image);

    QSize Capacity() const { return m_capacity; }

  private:
    struct CBlock {
        void* data = nullptr;
        std::size_t bytes = 0;
    };
    static CBlock Allocate(QSize capacity);
    static void Release(CBlock& block);
    static QImage ImageOn(const CBlock& block, QSize capacity, QSize deviceSize, qreal devicePixelRatio);

    CBlock m_block;
    QSize m_capacity;
};

} // namespace zantrel
