// Reading at most a limit: only what the device holds is read and held, and
// never more than the limit.
#include "files/file_reading.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

TEST(ReadAtMost, ReadsASmallFileWholeWithoutReservingTheLimit) {
  QByteArray data(300, 'x');
  QBuffer buffer(&data);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  const QByteArray bytes = qm::ReadAtMost(buffer, 1024 * 1024 + 1);
  EXPECT_EQ(bytes, data);
  EXPECT_LT(bytes.capacity(), 64 * 1024);
}

TEST(ReadAtMost, StopsAtTheLimit) {
  QByteArray data(100000, 'y');
  data[70000] = 'z';
  QBuffer buffer(&data);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  const QByteArray bytes = qm::ReadAtMost(buffer, 70001);
  EXPECT_EQ(bytes.size(), 70001);
  EXPECT_EQ(bytes.back(), 'z');
  EXPECT_EQ(qm::ReadAtMost(buffer, 10), QByteArray(10, 'y'));  // the rest stays unread
}

TEST(ReadAtMost, AnEmptyDeviceGivesNothing) {
  QByteArray data;
  QBuffer buffer(&data);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  EXPECT_TRUE(qm::ReadAtMost(buffer, 100).isEmpty());
}

}  // namespace
