// UTF-16 to UTF-8 and back in pieces cut anywhere, against glibc's iconv; the bytes that are
// no UTF-16, named by their line; the decoding source as the reading uses it.

#include "profile/cells/utf16.h"
#include "profile/reading/utf16_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "iconv_text.h"
#include "pieces_of.h"

namespace {

// With the byte order in the name, iconv writes no BOM of its own and treats one in the text as a
// plain U+FEFF, so a BOM appears in the UTF-16 only where a test puts it.
const char* IconvName(ByteOrder order) { return order == ByteOrder::kBigEndian ? "UTF-16BE" : "UTF-16LE"; }

// Texts of every length of UTF-8 sequence: a BOM, Czech letters, the euro sign, an emoji
// and a letter beyond the BMP (surrogate pairs), line ends of each kind.
const std::vector<std::string> kTexts = {
    "",
    "Datum;Výkon [kW]\r\n1.1.2025 0:15;12,5\r\n",
    "\xEF\xBB\xBF" "Datum\tČinný výkon [kW]\n",
    "ěščřžýáíé ĚŠČŘŽÝÁÍÉ ůú € \xE2\x80\xAF" "12 345,6\r",
    "\xF0\x9F\x98\x80 a \xF0\x90\x8D\x88 z \xF4\x8F\xBF\xBF",  // U+1F600, U+10348, U+10FFFF
};

const ByteOrder kOrders[] = {ByteOrder::kLittleEndian, ByteOrder::kBigEndian};

// The decoding of bytes given in pieces of `piece` bytes; false at a fault.
bool DecodeInPieces(Utf16Decoder& decoder, const std::string& bytes, std::size_t piece, std::string& utf8) {
    // The last piece takes what is left: 5 bytes in pieces of 2 go in as 2, 2 and 1. Empty input
    // makes no Decode call at all, so Finish alone gives the answer.
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        if (!decoder.Decode(bytes.data() + at, std::min(piece, bytes.size() - at), utf8)) return false;
    // A lone byte or a first half at the very end looks like a character cut between pieces until
    // the decoder learns that nothing follows, so leaving out Finish would let both pass as good.
    return decoder.Finish();
}

TEST(Utf16Decoder, DecodesAsIconvDoesWhereverThePiecesAreCut) {
    for (ByteOrder order : kOrders)
        for (const std::string& text : kTexts) {
            const std::string utf16 = Iconv(text, IconvName(order), "UTF-8");
            // Odd pieces cut a unit between its two bytes, and pieces of 2 cut each surrogate pair
            // between its halves. The decoder carries the rest from call to call, hence a fresh
            // one for each size.
            for (std::size_t piece = 1; piece <= 7; ++piece) {
                Utf16Decoder decoder(order);
                std::string utf8;
                EXPECT_TRUE(DecodeInPieces(decoder, utf16, piece, utf8)) << text << " piece " << piece;
                EXPECT_EQ(utf8, text) << "piece " << piece;
                EXPECT_EQ(decoder.GetFault(), Utf16Decoder::Fault::kNone);
            }
        }
}

TEST(Utf16Decoder, BytesThatAreNoUtf16AreNamedByTheirLine) {
    using Fault = Utf16Decoder::Fault;
    struct Case {
        const char* name;
        std::string little;  // little-endian; the big-endian case swaps each unit
        std::string before;  // what is decoded before the fault
        Fault fault;
        // Compared only for an unpaired surrogate; the cases of odd length hold 0 here as filler.
        std::uint16_t unit;
        // Counted from 1, the line on which the faulty bytes stand. CR LF ends one line, not two:
        // a CRLF a CRLF and then a lone half gives 3.
        std::uint64_t line;
    };
    // The length has to be given, as a string made from the bare literal would stop at the NUL and
    // lose the second byte of the unit.
    const std::string a("a\0", 2), lf("\n\0", 2), cr("\r\0", 2), crlf = cr + lf;
    // 0xD83D and 0xDE00 in little-endian bytes, which together are the pair of U+1F600. Each is a
    // fault only without the other in the right order.
    const std::string high("\x3D\xD8", 2), low("\x00\xDE", 2);
    const Case cases[] = {
        {"an odd count of bytes", a + lf + a + std::string("b", 1), "a\na", Fault::kOddLength, 0, 2},
        {"a single byte", std::string("b", 1), "", Fault::kOddLength, 0, 1},
        {"a first half before a letter", a + crlf + a + crlf + high + a, "a\r\na\r\n", Fault::kUnpairedSurrogate,
         0xD83D, 3},
        {"a first half before a line end", a + high + lf + a, "a", Fault::kUnpairedSurrogate, 0xD83D, 1},
        {"a first half at the end", a + lf + high, "a\n", Fault::kUnpairedSurrogate, 0xD83D, 2},
        {"two first halves", high + high + low, "", Fault::kUnpairedSurrogate, 0xD83D, 1},
        {"a second half alone", a + lf + lf + low + high, "a\n\n", Fault::kUnpairedSurrogate, 0xDE00, 3},
        {"lines ended by CR alone", a + cr + a + cr + a + cr + low, "a\ra\ra\r", Fault::kUnpairedSurrogate,
         0xDE00, 4},
    };
    for (const Case& c : cases)
        for (ByteOrder order : kOrders) {
            std::string bytes = c.little;
            // Swapping the bytes of each unit gives the same text in the other order. The bound i
            // + 1 < size leaves the last byte of an odd count where it is, so that case stays one
            // of odd length.
            if (order == ByteOrder::kBigEndian)
                for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
            for (std::size_t piece = 1; piece <= 5; ++piece) {
                Utf16Decoder decoder(order);
                std::string utf8;
                // The false may come from Decode or from Finish, depending on the fault and where
                // the pieces are cut. Text, fault and line have to be the same either way.
                EXPECT_FALSE(DecodeInPieces(decoder, bytes, piece, utf8)) << c.name;
                EXPECT_EQ(utf8, c.before) << c.name << " piece " << piece;
                EXPECT_EQ(decoder.GetFault(), c.fault) << c.name;
                if (c.fault == Fault::kUnpairedSurrogate) {
                    EXPECT_EQ(decoder.FaultUnit(), c.unit) << c.name;
                }
                EXPECT_EQ(decoder.Line(), c.line) << c.name << " piece " << piece;
                // Nothing more is decoded after a fault.
                EXPECT_FALSE(decoder.Decode(a.data(), a.size(), utf8)) << c.name;
                EXPECT_EQ(utf8, c.before) << c.name;
            }
        }
}

TEST(Utf16BomAt, TellsTheByteOrderOnlyFromABom) {
    // Starts as the opposite of the first BOM, so each of the two successful calls has to change
    // the value to pass.
    ByteOrder order = ByteOrder::kBigEndian;
    // The literal is split before D because D is a hex digit and would otherwise be read as part
    // of the escape.
    EXPECT_TRUE(Utf16BomAt("\xFF\xFE" "D", 3, order));
    EXPECT_EQ(order, ByteOrder::kLittleEndian);
    EXPECT_TRUE(Utf16BomAt("\xFE\xFF", 2, order));
    EXPECT_EQ(order, ByteOrder::kBigEndian);
    // Half a BOM, the UTF-8 BOM, UTF-16 text without a BOM, a repeated first byte and no bytes at
    // all: none of them may pass for a UTF-16 BOM.
    for (const std::string& start : {std::string("\xFF"), std::string("\xEF\xBB\xBF"), std::string("D\0", 2),
                                     std::string("\xFE\xFE"), std::string()})
        EXPECT_FALSE(Utf16BomAt(start.data(), start.size(), order)) << start;
}

TEST(LooksLikeUtf16WithoutBom, TellsUtf16TextFromOtherBytesWithNuls) {
    // NULs alone do not decide. The text of twelve accented letters is real UTF-16, yet only 3 of
    // its 15 units (the semicolon, the digit and the line end) hold a NUL, so false is the
    // accepted answer. The literal split before 2 keeps \0 from taking the digit into an octal
    // escape.
    const struct {
        std::string start;
        bool utf16;
    } cases[] = {
        {Iconv("Datum;Výkon [kW]\r\n1.1.2025 0:00;12,5\r\n", "UTF-16LE", "UTF-8"), true},
        {Iconv("Datum;Výkon [kW]\r\n1.1.2025 0:00;12,5\r\n", "UTF-16BE", "UTF-8"), true},
        // Czech letters beyond Latin-1 have no NUL, a few of them among the rest.
        {Iconv("Datum a čas\tČinný výkon [kW]\n", "UTF-16LE", "UTF-8"), true},
        {Iconv("čšřžčšřžčšřž;1\n", "UTF-16LE", "UTF-8"), false},
        {std::string("\0\x01\x02\x03", 4) + std::string("\0\x01\x02\x03", 4), false},  // binary
        {std::string("1\0;\0\0\0" "2\0", 8), false},  // a NUL character
        {std::string("D\0a\0t\0" "a\0", 8) + std::string(8, 'x'), false},  // then no NULs
        {"Datum;Vykon\n", false},
        {std::string("D\0", 2), false},  // too short to tell
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeUtf16WithoutBom(c.start), c.utf16) << c.start;
}

TEST(Utf16Encoder, EncodesAsIconvDoesWhereverThePiecesAreCut) {
    for (ByteOrder order : kOrders)
        for (const std::string& text : kTexts) {
            const std::string want = Iconv(text, IconvName(order), "UTF-8");
            // Pieces shorter than a character cut its UTF-8 sequence, up to 4 bytes for the emoji,
            // so the encoder has to hold the beginning until the rest comes.
            for (std::size_t piece = 1; piece <= 7; ++piece) {
                Utf16Encoder encoder(order);
                std::string utf16;
                for (std::size_t at = 0; at < text.size(); at += piece)
                    encoder.Encode(text.data() + at, std::min(piece, text.size() - at), utf16);
                // There is no closing call as with the decoder: each text ends on a whole
                // character, so everything must be out after the last Encode.
                EXPECT_EQ(utf16, want) << text << " piece " << piece;
            }
        }
}

TEST(Utf16Encoder, AByteThatStartsNoCharacterIsTheReplacementCharacter) {
    const struct {
        // U+FFFD is FD FF in little-endian, one for each bad byte rather than one for the whole
        // sequence: E2 82 before A gives two and then the A, and ED A0 BD, which would be U+D83D,
        // gives three.
        std::string utf8, little;
    } cases[] = {
        {"a\xFF" "b", std::string("a\0\xFD\xFF" "b\0", 6)},
        {"\xE2\x82" "A", std::string("\xFD\xFF\xFD\xFF" "A\0", 6)},     // cut short by a letter
        {"\xED\xA0\xBD", std::string("\xFD\xFF\xFD\xFF\xFD\xFF", 6)},  // a surrogate in UTF-8
        {"\xC0\xAF", std::string("\xFD\xFF\xFD\xFF", 4)},              // overlong
    };
    for (const auto& c : cases)
        for (std::size_t piece = 1; piece <= 3; ++piece) {
            Utf16Encoder encoder(ByteOrder::kLittleEndian);
            std::string utf16;
            for (std::size_t at = 0; at < c.utf8.size(); at += piece)
                encoder.Encode(c.utf8.data() + at, std::min(piece, c.utf8.size() - at), utf16);
            EXPECT_EQ(utf16, c.little) << c.utf8 << " piece " << piece;
        }
}

// All that a source gives, read with a buffer of `capacity`; false at -1.
bool ReadAll(Utf16Source& source, std::size_t capacity, std::string& text) {
    std::vector<char> buffer(capacity);
    for (;;) {
        // A positive result is a count of bytes, 0 is the end and a negative one a failure. What
        // came before a failure stays in text, which the tests of faults rely on.
        const long got = source.Read(buffer.data(), capacity);
        if (got < 0) return false;
        if (got == 0) return true;
        text.append(buffer.data(), std::size_t(got));
    }
}

TEST(Utf16Source, GivesTheUtf8OfTheFileWhateverItsReadsAndTheReadersBuffer) {
    const std::string text = kTexts[1] + kTexts[3] + kTexts[4];
    for (ByteOrder order : kOrders) {
        // The BOM is put before the text as a character and converted with it, becoming FF FE or
        // FE FF by the order.
        const std::string file = Iconv("\xEF\xBB\xBF" + text, IconvName(order), "UTF-8");
        // Reads of 1 and 3 bytes cut units and pairs, while a reader's buffer of 1 or 2 bytes is
        // smaller than many characters in UTF-8, so the source must keep the remainder for the
        // next Read.
        for (std::size_t piece : {1, 3, 4096})
            for (std::size_t capacity : {1, 2, 5, 1 << 16}) {
                // The BOM as the reading finds it: its first byte, or both, read already.
                for (std::size_t start : {1, 2}) {
                    // The bytes already read go in as the last argument and the reads continue
                    // right after them; together they make up the file with nothing lost or
                    // doubled. With start 1 the BOM itself is split between the two.
                    Utf16Source source(PiecesOf(file.substr(start), piece), order, file.substr(0, start));
                    std::string utf8;
                    EXPECT_TRUE(ReadAll(source, capacity, utf8));
                    EXPECT_EQ(utf8, "\xEF\xBB\xBF" + text) << piece << " " << capacity;
                    EXPECT_EQ(source.Fault(), "");
                }
            }
    }
}

TEST(Utf16Source, HandsOutTheTextBeforeBytesThatAreNoUtf16ThenFails) {
    const std::string good = "Datum;Výkon\r\n1.1.2025 0:00;1\r\n";
    const std::string file = "\xFF\xFE" + Iconv(good, "UTF-16LE", "UTF-8");
    const struct {
        std::string bytes, fault;
    } cases[] = {
        {file + "\x3D\xD8" + Iconv("1", "UTF-16LE", "UTF-8"),
         "radek 3: neplatne UTF-16, polovina dvojice U+D83D bez druhe poloviny"},
        {file + "1", "radek 3: soubor v UTF-16 konci pulkou znaku (lichy pocet bajtu)"},
    };
    for (const auto& c : cases)
        for (std::size_t piece : {1, 7, 4096}) {
            Utf16Source source(PiecesOf(c.bytes.substr(2), piece), ByteOrder::kLittleEndian, c.bytes.substr(0, 2));
            std::string utf8;
            // A buffer of 3 bytes makes the good text take many reads, so the failure must wait
            // until all of it has been handed out.
            EXPECT_FALSE(ReadAll(source, 3, utf8));
            EXPECT_EQ(utf8, "\xEF\xBB\xBF" + good) << piece;
            EXPECT_EQ(source.Fault(), c.fault);
            char byte;
            EXPECT_EQ(source.Read(&byte, 1), -1) << "and fails again";
        }
}

TEST(Utf16Source, AReadErrorIsNoFaultOfTheBytes) {
    // The very first read fails, so the BOM passed in is all the source ever has.
    Utf16Source source([](char*, std::size_t) -> long { return -1; }, ByteOrder::kLittleEndian, "\xFF\xFE");
    std::string utf8;
    EXPECT_FALSE(ReadAll(source, 16, utf8));
    // The BOM was in hand before the failure, so it is still given out.
    EXPECT_EQ(utf8, "\xEF\xBB\xBF");
    // ReadAll is false here as for bad bytes; the empty text is what lets a caller tell a failed
    // read from a faulty file.
    EXPECT_EQ(source.Fault(), "");
}

}  // namespace
