/*
 * Checks TextReader on texts held in memory and, in the last test, on real paths in a scratch
 * folder. Reads run in sequence on one reader, so each expectation depends on where the previous
 * read left off. Failures are expected as DataFileError, whose message names the file and line.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/test_support.h"

using platform::DataFileError;
using platform::TextReader;

TEST(TextReader, LinesEndAtLfOrCrLf) {
  auto reader = TextReader::FromString("t.txt", "one\r\ntwo\nthree");
  EXPECT_EQ(reader.ReadLine(), "one");
  EXPECT_EQ(reader.ReadLine(), "two");
  // The last line has no line break after it, yet it still counts as a line to be read, so the end
  // is not reached here.
  EXPECT_FALSE(reader.Eof());
  EXPECT_EQ(reader.ReadLine(), "three");
  EXPECT_TRUE(reader.Eof());
}

TEST(TextReader, NumbersSkipBlanksAndLineBreaksAndTheRestOfTheLine) {
  struct Case {
    const char* text;
    int32_t first;
    const char* after;  // the line read after the number
  };
  // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int
  // before the minus applies.
  const Case cases[] = {
      {"42\r\nnext\r\n", 42, "next"},
      {"   -7 trailing words\nnext", -7, "next"},
      {"\r\n\r\n  \t+15\r\nnext", 15, "next"},
      {"2147483647\nnext", 2147483647, "next"},
      {"-2147483648\nnext", -2147483647 - 1, "next"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto reader = TextReader::FromString("n.txt", c.text);
    EXPECT_EQ(reader.ReadInt(), c.first);
    EXPECT_EQ(reader.ReadLine(), c.after);
  }
}

TEST(TextReader, MalformedNumbersAndEarlyEndsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1\nabc\n", "level.lvl, line 2: malformed number"},
      {"1\n12x\n", "level.lvl, line 2: malformed number"},
      {"1\n-\n", "level.lvl, line 2: malformed number"},
      {"1\n99999999999\n", "level.lvl, line 2: number out of range"},
      // After blank lines the error names the line where the number was due.
      {"1\n\n\n", "level.lvl, line 2: unexpected end of file, a number was expected"},
      {"1\n\n  \nabc\n", "level.lvl, line 2: malformed number, found on line 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto reader = TextReader::FromString("level.lvl", c.text);
    EXPECT_EQ(reader.ReadInt(), 1);
    try {
      reader.ReadInt();
      // Reached only if ReadInt did not throw; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
  auto empty = TextReader::FromString("e.txt", "");
  EXPECT_THROW(empty.ReadLine(), DataFileError);
}

TEST(TextReader, YesOnlyForExactlyTrueAndShortTextIsCut) {
  auto reader = TextReader::FromString("b.txt", "TRUE\r\nTrue\n1\nTRUE \nFALSE\nabcdefghij\n");
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_FALSE(reader.ReadBool());
  // The cut text uses up its whole line: efghij is dropped, which is why the end follows.
  EXPECT_EQ(reader.ReadText(4), "abcd");
  EXPECT_TRUE(reader.Eof());
}

TEST(TextReader, MissingFileIsAnErrorAndCaseIsFoundAgain) {
  testing_support::TempDir dir;
  EXPECT_THROW(TextReader(dir.File("nothing.txt")), DataFileError);
  // A FIFO is no file to read: refused at once instead of blocking in its opening.
  ASSERT_EQ(::mkfifo(dir.File("pipe.ini").c_str(), 0600), 0);
  EXPECT_THROW(TextReader(dir.File("pipe.ini")), DataFileError);
  // Stored in mixed case and opened in lower case, so a case-sensitive file system needs a search
  // that ignores case.
  dir.Write("Data/Wave.INI", "x\n");
  TextReader reader(dir.File("data/wave.ini"));
  EXPECT_EQ(reader.ReadLine(), "x");
}
