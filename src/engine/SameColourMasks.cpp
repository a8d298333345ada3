#include "SameColourMasks.h"

#include <cstring>
#include <type_traits>

namespace zantrel {

namespace {

// Turns a 32 x 32 bit matrix about its diagonal: bit j of a[i] goes to bit i of a[j].
void Transpose(std::array<std::uint32_t, 32>& a)
{
    std::uint32_t mask = 0x0000FFFFu;
    for (int j = 16; j != 0; j >>= 1, mask ^= mask << j) {
        for (int k = 0; k < 32; k = (k + j + 1) & ~j) {
            const std::uint32_t t = ((a[k] >> j) ^ a[k + j]) & mask;
            a[k] ^= t << j;
            a[k + j] ^= t;
        }
    }
}

// Four cells of a column at once; GCC and clang turn these into vector instructions
// on every target.
using CFourCells = std::int32_t __attribute__((vector_size(16)));
static_assert(sizeof(CCell) == sizeof(std::int32_t) && std::is_trivially_copyable_v<CCell>);

CFourCells LoadFourCells(const CCell* cells)
{
    CFourCells four;
    std::memcpy(&four, cells, sizeof four);
    return four;
}

std::uint32_t JoinLanes(CFourCells lanes)
{
    return static_cast<std::uint32_t>(lanes[0] | lanes[1] | lanes[2] | lanes[3]);
}

} // namespace

CSameColourMasks BuildMasks(const CBoard& board)
{
    CSameColourMasks masks;
    masks.width = board.m_width;
    masks.height = board.m_height;
    const std::uint32_t inPlay = (1u << board.m_height) - 1;
    for (int x = 0; x < board.m_width; ++x) {
        // The margin below the column and the column to its right are in the
        // storage, so whole groups of four rows can be compared.
        const CCell* column = &board.CellAt(x, 0);
        CFourCells occupied{}, right{}, down{};
        for (int y = 0; y < CBoard::kMaxSide; y += 4) {
            const CFourCells bits = {1 << y, 2 << y, 4 << y, 8 << y};
            const CFourCells colours = LoadFourCells(column + y);
            const CFourCells filled = (colours != -1) & bits;
            occupied |= filled;
            right |= (colours == LoadFourCells(column + y + CBoard::kStorageSide)) & filled;
            down |= (colours == LoadFourCells(column + y + 1)) & filled;
        }
        masks.occupied[x] = JoinLanes(occupied) & inPlay;
        masks.sameRight[x] = x + 1 < board.m_width ? JoinLanes(right) & inPlay : 0;
        masks.sameDown[x] = JoinLanes(down) & (inPlay >> 1);
    }
    std::copy(masks.sameRight.begin(), masks.sameRight.end(), masks.rowSameRight.begin());
    Transpose(masks.rowSameRight);
    return masks;
}

} // namespace zantrel
