#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "state/item_catalog.h"
#include "state/item_codes.h"

namespace {

std::vector<double> EveryCode() {
  std::vector<double> codes{qm::kHands, qm::kClothing};
  for (const qm::CatalogItem& item : qm::ItemCatalog()) codes.push_back(item.code);
  return codes;
}

// Every code written as its shortest plain decimal text reads back as the very
// same double, so a code stored as text in a file keeps matching the catalogue.
TEST(ItemCodeText, ShortestDecimalTextReadsBackExactly) {
  for (double code : EveryCode()) {
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, code, std::chars_format::fixed);
    ASSERT_EQ(written.ec, std::errc()) << code;
    const std::string text(buf, written.ptr);
    SCOPED_TRACE(text);
    // Plain decimals, at most two of them: "7.91", "10.1", "3".
    EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos);
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
      EXPECT_LE(text.size() - dot - 1, 2u);
    }

    double back = -1;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(read.ec, std::errc());
    EXPECT_EQ(read.ptr, text.data() + text.size());
    EXPECT_EQ(back, code);  // exact equality
    EXPECT_EQ(qm::FindCatalogItem(back), qm::FindCatalogItem(code));
  }
}

TEST(ItemCodeText, VornNunchucksReadFromTextShowTheirName) {
  const std::string text = "7.91";
  double code = 0;
  std::from_chars(text.data(), text.data() + text.size(), code);
  EXPECT_EQ(code, qm::kVornNunchucks);
  EXPECT_EQ(qm::PackItemInfo(code).name, QStringLiteral("Vorn Nunchucks"));
}

}  // namespace
