/*
 * Checks the text helpers of WebRequest: percent-escaping, the form body built from name and value
 * pairs, and the shortened address meant for logs. No request is sent here, so neither a server
 * nor the engine fixture is needed.
 */
#include <gtest/gtest.h>

#include "engine/web/WebRequest.h"

namespace {

TEST(WebFormTest, EscapingLeavesOnlyUnreservedCharactersPlain) {
    EXPECT_EQ(eng::WebRequest::EscapeURL("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(eng::WebRequest::EscapeURL("a b/c?d&e=f+g%"), "a%20b%2Fc%3Fd%26e%3Df%2Bg%25");
    // Escaping goes byte by byte, so one letter of two UTF-8 bytes yields two escapes.
    EXPECT_EQ(eng::WebRequest::EscapeURL("é"), "%C3%A9");
    // The explicit length keeps the leading NUL in the string; the plain literal would end at it.
    EXPECT_EQ(eng::WebRequest::EscapeURL(std::string("\0x", 2)), "%00x");
}

TEST(WebFormTest, AFormBodyKeepsTheFieldOrderAndEscapesNamesAndValues) {
    auto request = eng::WebRequest::PostForm("http://127.0.0.1/x", {{"b name", "1&2"}, {"a", ""}, {"c", "=x"}});
    EXPECT_EQ(request->method(), eng::WebRequest::Method::Post);
    EXPECT_EQ(request->Body(), "b%20name=1%262&a=&c=%3Dx");
    EXPECT_EQ(request->ContentType(), "application/x-www-form-urlencoded");
    EXPECT_EQ(request->Clone()->ContentType(), "application/x-www-form-urlencoded");
}

TEST(WebFormTest, LoggedAddressesDropTheirQuery) {
    EXPECT_EQ(eng::WebRequest::LoggedUrl("http://h/p?access_token=secret"), "http://h/p?...");
    EXPECT_EQ(eng::WebRequest::LoggedUrl("http://h/p"), "http://h/p");
}

} // namespace
