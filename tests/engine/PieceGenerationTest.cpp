/*
 * Tests how pieces come about: the pseudo-random generator, the draw of a shape from the
 * catalogue's banks, the replacement of its colour slots by level colours, and the game's queue,
 * which strings these steps together. The steps share one generator, so many tests fix a seed and
 * check the next draw or the generator's state as well as the result; an added, dropped or
 * reordered draw then shows up. Where chance decides, a dealt piece is matched back against the
 * catalogue to learn its bank. The hand-worked values hold just for this order of draws.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/ShapeCatalogue.h"

namespace zantrel::test {
namespace {

// The catalogue is built on the first call and then shared by the tests here; being const, it
// carries no changes from one test to the next.
const CShapeCatalogue& Catalogue()
{
    static const CShapeCatalogue catalogue;
    return catalogue;
}

// The banks holding exactly this shape, colour slots included.
std::set<int> BanksHolding(const CPiece& shape)
{
    // A set, because one shape can stand in several banks: the ring gives {0, 7}. An empty shape
    // gives an empty set; without the IsEmpty check it would equal the empty slots of a bank and
    // seem to come from there.
    std::set<int> banks;
    for (int bank = 0; bank < 8; ++bank)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 6; ++column)
                if (!shape.IsEmpty() && Catalogue().GetShape(bank, row, column) == shape)
                    banks.insert(bank);
    return banks;
}

// Whether a dealt piece is the shape with each colour slot given one colour,
// different slots different colours when distinctSlots is set.
bool IsColouringOf(const CPiece& dealt, const CPiece& shape, bool distinctSlots)
{
    // Cells are compared index by index, so the same cells in another order do not match. Empty
    // catalogue slots are turned away here and name no bank.
    if (shape.IsEmpty() || dealt.GetCount() != shape.GetCount() || dealt.GetPosition() != shape.GetPosition())
        return false;
    std::map<int, int> colourOfSlot;
    for (int i = 0; i < dealt.GetCount(); ++i) {
        if (dealt.GetRelative(i) != shape.GetRelative(i))
            return false;
        // emplace leaves an existing entry alone and returns it, so the first cell of a slot fixes
        // the colour and later cells of that slot must agree. Slots 0, 0, 1 dealt as 4, 4, 2 pass;
        // 4, 3, 2 fails at the second cell.
        auto [it, added] = colourOfSlot.emplace(shape.GetColour(i), dealt.GetColour(i));
        if (!added && it->second != dealt.GetColour(i))
            return false;
    }
    std::set<int> colours;
    for (auto [slot, colour] : colourOfSlot)
        colours.insert(colour);
    // Equal sizes mean that no two slots share a colour. Slots 0, 1, 2 coloured 1, 0, 0 give two
    // colours for three slots, which passes only when distinctSlots is false.
    return !distinctSlots || colours.size() == colourOfSlot.size();
}

// Finds the banks a coloured piece can have come from by trying all 8 x 4 x 6 slots as its
// uncoloured shape. Where a level has too few colours to keep the slots apart, distinctSlots must
// be false, or real matches are lost.
std::set<int> BanksDealing(const CPiece& dealt, bool distinctSlots = true)
{
    std::set<int> banks;
    for (int bank = 0; bank < 8; ++bank)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 6; ++column)
                if (IsColouringOf(dealt, Catalogue().GetShape(bank, row, column), distinctSlots))
                    banks.insert(bank);
    return banks;
}

// Builds an expected piece from a catalogue shape, in which a cell's colour is still its slot
// number. That number indexes the array, so the shape must use slots 0 to 2 and must not be
// coloured yet. With {4, 3, 2}, the cells of slot 1 become colour 3.
CPiece Coloured(const CPiece& shape, std::array<int, 3> colours)
{
    CPiece piece = shape;
    for (int i = 0; i < piece.GetCount(); ++i)
        piece.SetColour(i, colours[piece.GetColour(i)]);
    return piece;
}

TEST(Random, SeedOneGivesTheRunTimeLibrarySequence)
{
    CRandom random;
    random.Seed(1);
    const std::vector<int> expected{41, 18467, 6334, 26500, 19169};
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(random.Next());
    EXPECT_EQ(drawn, expected);

    CRandom unseeded;
    EXPECT_EQ(unseeded.Next(), 41) << "an unseeded generator starts as if seeded with 1";
    CRandom zero;
    zero.Seed(0);
    EXPECT_EQ(zero.Next(), 38) << "2531011 >> 16";
}

TEST(Random, DrawsStayWithinFifteenBits)
{
    CRandom random;
    random.Seed(0xFFFFFFFFu);
    int largest = 0;
    for (int i = 0; i < 100000; ++i) {
        int value = random.Next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        largest = std::max(largest, value);
    }
    // The bounds alone would also pass for a generator stuck on small values; a maximum close to
    // 32767 shows that the upper bits are in use.
    EXPECT_GT(largest, 32000);
}

TEST(Random, TheProgramHasOneGenerator)
{
    EXPECT_EQ(&ProgramRandom(), &ProgramRandom());
}

// A three-slot shape: slot 0 in cells 0 to 2, slot 1 in 3 to 5, slot 2 in 6 to 8.
const CPiece& ThreeSlotShape()
{
    return Catalogue().GetShape(0, 1, 5);
}

// nextDraw pins down how many draws the colouring used, which the colours alone do not show. With
// three colours, seven draws give 2, 2, 1, 1, 2, 1, 0, and the eighth, 29358, is left over.
struct ColourCase {
    int colourCount;
    std::array<int, 3> colours; // hand-worked from the seed-1 sequence
    int nextDraw;               // the first value not used
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.colourCount << " colours";
}

class Colouring : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colouring, DrawsDistinctColoursInTurnFromTheSequence)
{
    CRandom random;
    random.Seed(1);
    CPiece piece = ThreeSlotShape();
    CShapeCatalogue::ColourPiece(piece, GetParam().colourCount, random);
    EXPECT_EQ(piece, Coloured(ThreeSlotShape(), GetParam().colours));
    EXPECT_EQ(random.Next(), GetParam().nextDraw);
}

// With one colour, slot 0 takes a draw and slots 1 and 2 get colour 0 without one; with two
// colours, slot 2 does. Drawing on for an unused colour would never end there, as none is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, Colouring,
    ::testing::Values(ColourCase{1, {0, 0, 0}, 18467},    // 41 % 1
                      ColourCase{2, {1, 0, 0}, 26500},    // 41 % 2, 18467 % 2 repeats, 6334 % 2
                      ColourCase{3, {2, 1, 0}, 29358},    // 2; 2 repeats, 1; 1, 2, 1 repeat, 0
                      ColourCase{5, {1, 2, 4}, 26500},    // 41, 18467, 6334 mod 5
                      ColourCase{10, {1, 7, 4}, 26500})); // 41, 18467, 6334 mod 10

// The parameterised suite is registered as Cases/Colouring, so this plain test can share the name.
TEST(Colouring, SlotsGetDistinctColoursFromThreeColoursUp)
{
    CRandom random;
    random.Seed(99);
    for (int colours = 1; colours <= 10; ++colours) {
        for (int round = 0; round < 200; ++round) {
            CPiece piece = ThreeSlotShape();
            CShapeCatalogue::ColourPiece(piece, colours, random);
            // Cells 0, 3 and 6 are the first cells of slots 0, 1 and 2, so each stands for its
            // slot.
            const int a = piece.GetColour(0), b = piece.GetColour(3), c = piece.GetColour(6);
            for (int i = 0; i < 9; ++i) {
                ASSERT_GE(piece.GetColour(i), 0);
                ASSERT_LT(piece.GetColour(i), colours);
            }
            if (colours >= 3) {
                ASSERT_TRUE(a != b && b != c && a != c) << colours << " colours";
            } else if (colours == 2) {
                ASSERT_NE(a, b);
                ASSERT_EQ(c, 0) << "slot 2 takes colour 0 on a two-colour level";
            } else {
                ASSERT_TRUE(a == 0 && b == 0 && c == 0);
            }
        }
    }
}

TEST(DrawShape, TakesItsDrawsInOrder)
{
    // Seed 1: 41 % 100 < 50 picks the two-colour bank 2; 18467 % 100 = 67 is no
    // 'Evil' piece; row 6334 % 4 = 2, column 26500 % 6 = 4 holds a shape.
    CRandom random;
    random.Seed(1);
    const CPiece piece = Catalogue().DrawShape(0, 50, 0, random);
    EXPECT_EQ(piece, Catalogue().GetShape(2, 2, 4));
    // 19169 is the fifth number of the sequence, so four draws were used: two-colour share, 'Evil'
    // share, row, column. The 'Evil' draw is made even though its share is 0.
    EXPECT_EQ(random.Next(), 19169);
}

TEST(DrawShape, RetriesEmptySlotsTwoDrawsAtATime)
{
    // After nine draws of seed 1: 24464 % 100 = 64 picks bank 1, 5705 % 100 = 5 no
    // 'Evil'; slots (1, 1), (3, 1), (3, 1), (2, 3) are empty; (0, 3) holds a shape.
    CRandom random;
    random.Seed(1);
    for (int i = 0; i < 9; ++i)
        random.Next();
    const CPiece piece = Catalogue().DrawShape(0, 50, 0, random);
    EXPECT_EQ(piece, Catalogue().GetShape(1, 0, 3));
    // Twelve draws were used: two for the bank, which is not chosen again, and five pairs of row
    // and column. 14604 is the 22nd number of the sequence.
    EXPECT_EQ(random.Next(), 14604);
}

// Sets 0, 1 and 2 use banks 1, 3 and 5, or 2, 4 and 6 when the two-colour draw succeeds. A
// positive 'Evil' share diverts pieces to bank 0, a negative one to bank 7.
struct BankCase {
    int shapeSet, twoColour, evil;
    std::set<int> banks;
};

void PrintTo(const BankCase& c, std::ostream* os)
{
    *os << "set " << c.shapeSet << ", two-colour " << c.twoColour << ", evil " << c.evil;
}

class DrawShapeBanks : public ::testing::TestWithParam<BankCase> {};

TEST_P(DrawShapeBanks, ComeFromTheSetAndTheShares)
{
    const BankCase& c = GetParam();
    CRandom random;
    random.Seed(4242);
    std::set<int> seen;
    for (int round = 0; round < 400; ++round) {
        const std::set<int> banks =
            BanksHolding(Catalogue().DrawShape(c.shapeSet, c.twoColour, c.evil, random));
        std::set<int> allowed;
        // Both inputs must be sorted, which std::set ensures.
        std::set_intersection(banks.begin(), banks.end(), c.banks.begin(), c.banks.end(),
                              std::inserter(allowed, allowed.begin()));
        ASSERT_FALSE(allowed.empty()) << "round " << round;
        // The ring is in both 'Evil' banks; only a shape of one bank tells which was used.
        if (banks.size() == 1)
            seen.insert(*banks.begin());
    }
    // The check in each round already keeps stray banks out of seen; this one tells that the
    // expected banks all turned up.
    EXPECT_EQ(seen, c.banks);
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawShapeBanks,
                         ::testing::Values(BankCase{0, 0, 0, {1}}, BankCase{0, 100, 0, {2}},
                                           BankCase{1, 0, 0, {3}}, BankCase{1, 100, 0, {4}},
                                           BankCase{2, 0, 0, {5}}, BankCase{2, 100, 0, {6}},
                                           BankCase{0, 50, 0, {1, 2}}, BankCase{2, 50, 100, {0}},
                                           BankCase{1, 50, -100, {7}}, BankCase{0, 0, 30, {0, 1}},
                                           BankCase{0, 0, -30, {1, 7}},
                                           // Any other set value uses bank 0 for both.
                                           BankCase{3, 50, 0, {0}}, BankCase{-1, 50, 0, {0}}));

TEST(DrawShape, ReachesEverySlotOfABank)
{
    CRandom random;
    random.Seed(7);
    std::set<int> slots;
    for (int round = 0; round < 2000; ++round) {
        const CPiece piece = Catalogue().DrawShape(1, 100, 0, random);
        // Slots are numbered row by row: slot 13 is row 2, column 1. DrawShape passes over empty
        // slots, so reaching 24 also means that bank 4 has none.
        for (int slot = 0; slot < 24; ++slot)
            if (Catalogue().GetShape(4, slot / 6, slot % 6) == piece)
                slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), 24u);
}

TEST(DrawShape, SharesComeOutInProportion)
{
    CRandom random;
    random.Seed(31337);
    int twoColour = 0, evil = 0;
    // Over 4000 rounds the standard deviation of either share is below 0.007, so a tolerance of
    // 0.03 is more than four of them. It still tells 0.24 from the 0.30 that would come out if the
    // two-colour share went before 'Evil'.
    const int rounds = 4000;
    for (int round = 0; round < rounds; ++round) {
        const std::set<int> banks = BanksHolding(Catalogue().DrawShape(0, 30, 20, random));
        twoColour += banks.count(2);
        evil += banks.count(0);
    }
    // 30 % of the non-'Evil' 80 %, and 20 %.
    EXPECT_NEAR(twoColour / double(rounds), 0.24, 0.03);
    EXPECT_NEAR(evil / double(rounds), 0.20, 0.03);
}

TEST(Dealing, ANewGamesQueueIsHandWorkedFromSeedOne)
{
    // The default level: Small shapes, 50 % two colours, five colours.
    CGameHarness harness(1);
    // Piece 0 uses nine draws, four for the shape and five for the colours, so piece 1 starts at
    // the tenth, 24464, just where the retry test above starts. Its slots 1 and 2 get 3902 % 5 = 2
    // and 153 % 5 = 3.
    harness.game.NewGame(true);
    ASSERT_EQ(harness.game.GetQueueLength(), 10);
    // Piece 0: bank 2 slot (2, 4); colours 19169 % 5 = 4, then 4 repeats and 3, then 3 repeats and 2.
    EXPECT_EQ(*harness.game.GetQueuePiece(0), Coloured(Catalogue().GetShape(2, 2, 4), {4, 3, 2}));
    // Piece 1: bank 1 slot (0, 3) after four empty slots; colour 14604 % 5 = 4.
    EXPECT_EQ(*harness.game.GetQueuePiece(1), Coloured(Catalogue().GetShape(1, 0, 3), {4, 2, 3}));
}

TEST(Dealing, ANewGameDealsTenPiecesOneAfterTheOtherFromOneSequence)
{
    const CLevel level = MakeLevel({.shapeSet = 1,
                                    .twoColour = 60,
                                    .evil = 15,
                                    .colours = 7,
                                    .board = 12,
                                    .rectWidth = 4,
                                    .rectHeight = 3});
    CGameHarness harness(123456);
    harness.game.m_level = level;
    harness.game.NewGame(true);

    // A second generator with the same seed repeats the calls in the order the game must make
    // them: shape, then colours, piece by piece. Drawing the ten shapes first and colouring them
    // afterwards would give other pieces.
    CRandom replay;
    replay.Seed(123456);
    for (int i = 0; i < 10; ++i) {
        CPiece expected = Catalogue().DrawShape(1, 60, 15, replay);
        CShapeCatalogue::ColourPiece(expected, 7, replay);
        EXPECT_EQ(*harness.game.GetQueuePiece(i), expected) << "piece " << i;
    }
    EXPECT_EQ(harness.random.State(), replay.State()) << "no draw beyond the ten pieces";
}

TEST(Dealing, OneColourLevelsMoveTheTwoColourShareToTheOneColourEvilBank)
{
    struct Case {
        int twoColour;
        double evilShareLow, evilShareHigh;
    };
    // A hundred games deal 1000 pieces. At share 50 about half should come from bank 7, the one a
    // negative 'Evil' share selects, and the bounds lie some five standard deviations to either
    // side. Shares 100 and 0 leave nothing to chance, so their bounds are exact.
    for (Case c : {Case{50, 0.42, 0.58}, Case{100, 1.0, 1.0}, Case{0, 0.0, 0.0}}) {
        CGameHarness harness(2024);
        harness.game.m_level =
            MakeLevel({.twoColour = c.twoColour, .colours = 1, .board = 8, .rectWidth = 4, .rectHeight = 3});
        int evil = 0, dealt = 0;
        for (int game = 0; game < 100; ++game) {
            harness.game.NewGame(true);
            for (const CPiece& piece : harness.Queue()) {
                ++dealt;
                // One colour for every slot: a two-colour shape looks like a one-colour one.
                const std::set<int> banks = BanksDealing(piece, false);
                ASSERT_FALSE(banks.empty());
                evil += banks.count(7) ? 1 : 0;
                for (const CPieceCell& cell : piece.m_cells)
                    ASSERT_EQ(cell.m_colour, 0);
            }
        }
        const double share = evil / double(dealt);
        EXPECT_GE(share, c.evilShareLow) << "two-colour " << c.twoColour;
        EXPECT_LE(share, c.evilShareHigh) << "two-colour " << c.twoColour;
    }
}

TEST(Dealing, TwoColourMediumPiecesHaveTwoColours)
{
    CGameHarness harness(55);
    harness.game.m_level = MakeLevel(
        {.shapeSet = 1, .twoColour = 100, .colours = 2, .board = 8, .rectWidth = 4, .rectHeight = 3});
    for (int game = 0; game < 30; ++game) {
        harness.game.NewGame(true);
        for (const CPiece& piece : harness.Queue()) {
            // With two colours a three-slot shape has to repeat one and would fail the
            // distinct-slot match, so this also shows that the dealt shapes have no third slot.
            EXPECT_EQ(BanksDealing(piece), std::set<int>{4});
            std::set<int> colours;
            for (const CPieceCell& cell : piece.m_cells)
                colours.insert(cell.m_colour);
            EXPECT_EQ(colours, (std::set<int>{0, 1}));
        }
    }
}

// A seed whose second draw lands between 14 and 15 mod 100: an 'Evil' piece
// exactly when the 'Evil' share is above 15.
std::uint32_t SeedWithSecondDrawAt14Or15()
{
    // The first draw of each seed goes to the two-colour share and is thrown away. The loop has no
    // limit of its own; it ends because 2 of the 100 possible remainders fit.
    for (std::uint32_t seed = 1;; ++seed) {
        CRandom random;
        random.Seed(seed);
        random.Next();
        int r2 = random.Next() % 100;
        if (r2 == 14 || r2 == 15)
            return seed;
    }
}

struct ExtraEvilCase {
    bool extraEvil;
    std::int32_t score;
    int bank; // 0: 'Evil'
};

void PrintTo(const ExtraEvilCase& c, std::ostream* os)
{
    *os << (c.extraEvil ? "extra 'Evil' at " : "no extra 'Evil' at ") << c.score;
}

class ExtraEvil : public ::testing::TestWithParam<ExtraEvilCase> {};

TEST_P(ExtraEvil, AddsTwoPercentForEveryFullThousandOfTheScore)
{
    // 'Evil' 10: 14 at 2999 points (no 'Evil' piece for this draw), 16 at 3000.
    const std::uint32_t seed = SeedWithSecondDrawAt14Or15();
    CGameHarness harness(seed);
    // Nine pieces are loaded so that the refill deals just one, at index 9. With a two-colour
    // share of 0 it comes from bank 1 unless it is an 'Evil' piece.
    harness.Load({MakeLevel({.twoColour = 0,
                             .evil = 10,
                             .colours = 5,
                             .board = 8,
                             .rectWidth = 4,
                             .rectHeight = 3,
                             .extraEvil = GetParam().extraEvil}),
                  BoardFromRows(std::vector<std::string>(8, "........")),
                  std::vector<CPiece>(9, MakePiece({{0, 0, 1}})), GetParam().score});
    // Seeded again right before the refill, so that its first two draws are the ones the seed was
    // picked for, whatever was drawn during setup.
    harness.random.Seed(seed);
    harness.game.RefillQueue();
    ASSERT_EQ(harness.game.GetQueueLength(), 10);
    EXPECT_EQ(BanksDealing(*harness.game.GetQueuePiece(9)), std::set<int>{GetParam().bank});
}

// A piece is 'Evil' when the draw is below the share: 14 and 15 are not below 14, but both are
// below 16. At 999 points, or with extraEvil off, the share stays at 10.
INSTANTIATE_TEST_SUITE_P(Cases, ExtraEvil,
                         ::testing::Values(ExtraEvilCase{true, 2999, 1}, ExtraEvilCase{true, 3000, 0},
                                           ExtraEvilCase{false, 3000, 1}, ExtraEvilCase{true, 999, 1}));

TEST(Refill, TopsUpToTenAndNeverShortensTheQueue)
{
    CGameHarness harness(3);
    harness.game.RefillQueue();
    EXPECT_EQ(harness.game.GetQueueLength(), 10);

    // The state is compared because a needless draw would leave this queue as it is but change the
    // pieces dealt later.
    const std::uint32_t stateAtTen = harness.random.State();
    harness.game.RefillQueue();
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
    EXPECT_EQ(harness.random.State(), stateAtTen) << "a full queue draws nothing";

    harness.game.NewGame(true);
    harness.Take();
    EXPECT_EQ(harness.game.GetQueueLength(), 10);
    // Take has already dealt a replacement. Undo brings the taken piece back and the replacement
    // stays, which makes eleven.
    harness.game.Undo();
    ASSERT_EQ(harness.game.GetQueueLength(), 11);
    const std::uint32_t stateAtEleven = harness.random.State();
    harness.game.RefillQueue();
    EXPECT_EQ(harness.game.GetQueueLength(), 11);
    EXPECT_EQ(harness.random.State(), stateAtEleven);
    harness.Take();
    EXPECT_EQ(harness.game.GetQueueLength(), 10) << "taking from eleven deals nothing";
    EXPECT_EQ(harness.random.State(), stateAtEleven);
}

TEST(Refill, DealtPiecesAreNormalisedAndUseOnlyTheLevelsColours)
{
    for (int colours = 1; colours <= 10; ++colours) {
        CGameHarness harness(static_cast<std::uint32_t>(colours * 17));
        // colours % 3 takes the shape sets in turn (1, 2, 0, 1 and so on), so each set meets
        // several colour counts.
        harness.game.m_level = MakeLevel({.shapeSet = colours % 3,
                                          .evil = 20,
                                          .colours = colours,
                                          .board = 10,
                                          .rectWidth = 4,
                                          .rectHeight = 3});
        for (int game = 0; game < 10; ++game) {
            harness.game.NewGame(true);
            for (const CPiece& piece : harness.Queue()) {
                // The centre is measured from the piece's reference, so (0, 0) means that
                // Normalise would have nothing to move.
                EXPECT_EQ(piece.GetCentre(), std::make_pair(0, 0));
                for (const CPieceCell& cell : piece.m_cells) {
                    ASSERT_GE(cell.m_colour, 0);
                    ASSERT_LT(cell.m_colour, colours);
                }
            }
        }
    }
}

} // namespace
} // namespace zantrel::test
