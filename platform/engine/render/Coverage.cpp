/*
 * Boils a picture's alpha down to a summed-area table over square cells. The constructor gathers
 * each cell's alpha bits, in parallel for a wide picture, then adds up on the calling thread how
 * many cells show something and how many let something through. `within` reads a rectangle's
 * counts from four entries of that table. A picture of one kind throughout keeps no table, and
 * `whole_` answers for it.
 */
#include "engine/render/Coverage.h"

#include "engine/core/Pieces.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

constexpr int kCellPixels = Coverage::kCellPixels;
/// A picture at least this wide is read in pieces of this many rows of cells.
constexpr int kPieceWidth = 512;
constexpr int kPieceRows = 32;

/// The bits that any pixel's alpha has, and those that all have.
struct AlphaBits {
    std::uint8_t any = 0;
    std::uint8_t all = kOpaque;
};

// Cells at the right and bottom edges are cut short: in a picture 20 pixels wide, column 2 covers
// only pixels 16 to 19.
AlphaBits alphaOfCell(const Image& image, int column, int row)
{
    const int right = std::min((column + 1) * kCellPixels, image.getWidth());
    const int bottom = std::min((row + 1) * kCellPixels, image.getHeight());
    AlphaBits bits;
    const auto width = static_cast<std::size_t>(right - column * kCellPixels);
    for (int y = row * kCellPixels; y < bottom; ++y) {
        for (const Color& pixel :
             image.pixels().subspan(static_cast<std::size_t>(y * image.getWidth() + column * kCellPixels), width)) {
            bits.any |= pixel.a;
            bits.all &= pixel.a;
        }
    }
    return bits;
}

} // namespace

Coverage::Coverage(const Image& image)
    : columns_((image.getWidth() + kCellPixels - 1) / kCellPixels),
      rows_((image.getHeight() + kCellPixels - 1) / kCellPixels),
      sizeInCells_(Vec2{static_cast<float>(image.getWidth()), static_cast<float>(image.getHeight())} / kCellPixels)
{
    // A large picture's cells are read in pieces, on several threads.
    std::vector<AlphaBits> cells(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    // In a wide picture, 33 rows of cells make 2 pieces of at most 17 rows. Each piece writes only
    // its own cells, so no lock is needed.
    const int pieces = columns_ * kCellPixels < kPieceWidth ? 1 : (rows_ + kPieceRows - 1) / kPieceRows;
    const int rowsInPiece = (rows_ + pieces - 1) / pieces;
    runInPieces(pieces, [&](int piece) {
        for (int row = piece * rowsInPiece; row < std::min(rows_, (piece + 1) * rowsInPiece); ++row) {
            for (int column = 0; column < columns_; ++column)
                cells[static_cast<std::size_t>(row * columns_ + column)] = alphaOfCell(image, column, row);
        }
    });

    // The extra first row and column stay zero, so regions at the picture's edge need no special
    // case.
    std::vector<Counts> sums(indexOf(0, rows_ + 1));
    for (int row = 0; row < rows_; ++row) {
        Counts inRow;
        for (int column = 0; column < columns_; ++column) {
            const AlphaBits alpha = cells[static_cast<std::size_t>(row * columns_ + column)];
            inRow.showing += alpha.any != 0;
            inRow.seeThrough += alpha.all != kOpaque;
            const Counts above = sums[indexOf(column + 1, row)];
            // The entry above holds the earlier rows, and `inRow` adds this row up to and
            // including this column.
            sums[indexOf(column + 1, row + 1)] = {above.showing + inRow.showing, above.seeThrough + inRow.seeThrough};
        }
    }
    whole_ = kindOf(sums.back());
    if (whole_ == Kind::Mixed)
        sums_ = std::move(sums);
}

std::uint64_t Coverage::nextId()
{
    // Maps are made on the loading threads too.
    static std::atomic<std::uint64_t> count;
    return ++count;
}

} // namespace engine
