/*
 * Exercises CString as a wide-character string: slicing with clamped ranges, search and trimming,
 * Latin-only case mapping, in-place edits and tokenizing, bounds-checked access, direct buffer
 * writes, UTF-8 conversion of narrow text, and printf-style formatting. Each test builds its own
 * strings, and the two locale-sensitive steps restore the C library's LC_NUMERIC before they check
 * anything.
 */
#include "CString.h"

#include "CException.h"
#include "CLocale.h"
#include "CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(CString, SlicesClampLikeTheClassLibrary)
{
    CString s(L"abcdef");
    EXPECT_EQ(s.Left(2), L"ab");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Left(99), L"abcdef");
    EXPECT_EQ(s.Mid(2), L"cdef");
    EXPECT_EQ(s.Mid(2, 2), L"cd");
    // A negative start is moved to 0 and the count of 2 is kept, so the result is "ab", not a
    // shorter slice.
    EXPECT_EQ(s.Mid(-3, 2), L"ab");
    EXPECT_EQ(s.Mid(4, 99), L"ef");
    EXPECT_EQ(s.Mid(6), L"");
    EXPECT_EQ(s.Right(3), L"def");
    EXPECT_EQ(s.Right(-2), L"");
}

TEST(CString, FindsAndTrims)
{
    CString s(L"  VER 4.3\r\n");
    EXPECT_EQ(s.Find(L'V'), 2);
    EXPECT_EQ(s.Find(L"4.3"), 6);
    EXPECT_EQ(s.Find(L'V', 50), -1);
    // Index 5 is the space between "VER" and "4.3". The trailing "\r\n" holds no space.
    EXPECT_EQ(s.ReverseFind(L' '), 5);
    s.Trim();
    EXPECT_EQ(s, L"VER 4.3");
    CString t(L"xx盖梁xx");
    t.Trim(L'x');
    EXPECT_EQ(t, L"盖梁");
    // The string ends in a full-width space, so trimming takes away more than ASCII blanks.
    CString u(L"  \t盖梁　");
    u.TrimLeft();
    u.TrimRight();
    EXPECT_EQ(u, L"盖梁");
}

TEST(CString, CaseOnlyForLatinLetters)
{
    CString s(L"ver盖梁a");
    s.MakeUpper();
    EXPECT_EQ(s, L"VER盖梁A");
    EXPECT_EQ(CString(L"Abc").CompareNoCase(L"aBC"), 0);
    EXPECT_LT(CString(L"abc").CompareNoCase(L"abd"), 0);
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
}

TEST(CString, EditsInPlace)
{
    CString s(L"a,b,,c");
    // Replace returns how many matches it replaced, here the three commas, counting the empty
    // field between two of them.
    EXPECT_EQ(s.Replace(L",", L";;"), 3);
    EXPECT_EQ(s, L"a;;b;;;;c");
    EXPECT_EQ(s.Remove(L';'), 6);
    // Remove has left "abc". Insert returns the new length, 3 + 1 = 4.
    EXPECT_EQ(s.Insert(1, L"-"), 4);
    EXPECT_EQ(s, L"a-bc");
    // A count past the end is clamped. Delete returns the length that remains, 1 for "a".
    EXPECT_EQ(s.Delete(1, 10), 1);
    int at = 0;
    CString line(L" 1, 2;3 ");
    // Tokenize skips leading delimiters and moves at past each token. Once no token is left it
    // returns an empty string and sets at to -1.
    EXPECT_EQ(line.Tokenize(L" ,;", at), L"1");
    EXPECT_EQ(line.Tokenize(L" ,;", at), L"2");
    EXPECT_EQ(line.Tokenize(L" ,;", at), L"3");
    EXPECT_EQ(line.Tokenize(L" ,;", at), L"");
    EXPECT_EQ(at, -1);
}

TEST(CString, BadIndexThrowsInvalidArgument)
{
    CString s(L"ab");
    EXPECT_THROW(s.GetAt(2), CInvalidArgException);
    EXPECT_THROW(s.SetAt(-1, L'x'), CInvalidArgException);
    // The failed SetAt left the string as it was.
    EXPECT_EQ(s, L"ab");
}

TEST(CString, BufferRoundTrip)
{
    CString s(L"abc");
    // The buffer has room for at least 10 characters. The caller writes its own terminator, and
    // ReleaseBuffer with no length finds it to set the new length of 4.
    wchar_t* p = s.GetBuffer(10);
    p[3] = L'd';
    p[4] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"abcd");
    EXPECT_EQ(s.GetLength(), 4);
}

TEST(CString, NarrowTextIsUtf8)
{
    EXPECT_EQ(CString("盖梁"), L"盖梁");
    EXPECT_EQ(CString(L"盖梁").ToUtf8(), "盖梁");
    // A byte that is not valid UTF-8 becomes U+FFFD instead of being dropped.
    EXPECT_EQ(CString("\xff"), L"\uFFFD");
}

struct FormatCase {
    const wchar_t* expected;
    CString actual;
};

TEST(CStringFormat, PrintfRules)
{
    auto f = [](const wchar_t* fmt, auto... args) {
        CString s;
        s.Format(fmt, args...);
        return s;
    };
    // Notable cases: %s takes a CString, a wide string or a narrow string; %d given a double
    // converts its value (3.7 prints as 3); %*.* takes width 5 and precision 1 from the arguments;
    // %d with no argument yields an empty string.
    const FormatCase cases[] = {
        {L"2.00", f(L"%.2f", 2.0)},
        {L"-3", f(L"%d", -3)},
        {L"  7|", f(L"%3d|", 7)},
        {L"7  |", f(L"%-3d|", 7)},
        {L"007", f(L"%03ld", 7L)},
        {L"ff", f(L"%x", 255u)},
        {L"Ver4.30", f(L"Ver%.2f", 4.3)},
        {L"第12行", f(L"第%ld行", 12L)},
        {L"a盖梁b", f(L"a%sb", CString(L"盖梁"))},
        {L"wide narrow", f(L"%s %s", L"wide", "narrow")},
        {L"[ab]", f(L"[%.2s]", L"abc")},
        {L"x", f(L"%c", L'x')},
        {L"100%", f(L"%d%%", 100)},
        {L"1.5", f(L"%g", 1.5)},
        {L"  1.2", f(L"%*.*f", 5, 1, 1.25)},
        {L"12345678901", f(L"%I64d", 12345678901LL)},
        {L"DIM2.5", f(L"DIM%.1f", 2.5)},
        {L"3", f(L"%d", 3.7)},
        {L"", f(L"%d")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CStringFormat, DecimalPointIgnoresTheProgramLocale)
{
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that this pointer refers to.
    const char* saved = std::setlocale(LC_NUMERIC, nullptr);
    std::string keep = saved ? saved : "C";
    ASSERT_TRUE(SetCommaDecimalLocale()) << "a comma-decimal locale, installed or built from the system's locale sources";
    CString s;
    s.Format(L"%.3f", 1.5);
    // The locale is restored before the expectation, so a failed check cannot leave the comma
    // locale in place. A failed ASSERT above needs no restore, because the helper leaves the
    // locale unchanged when it fails.
    std::setlocale(LC_NUMERIC, keep.c_str());
    EXPECT_EQ(s, L"1.500");
}

TEST(CString, AppendFormatAndOperators)
{
    CString s(L"a");
    s += L'b';
    s += CString(L"c");
    s.AppendFormat(L"%d", 4);
    EXPECT_EQ(s, L"abc4");
    EXPECT_EQ(L"x" + s + L"y", L"xabc4y");
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    EXPECT_TRUE(CString(L"a") != L"b");
}
