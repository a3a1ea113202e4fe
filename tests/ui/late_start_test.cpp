// What the game does late to show its first window sooner: the sound engine
// starts after the first frame and plays every call made until then in
// order, from a module that alone loads Qt Multimedia; each picture is
// rendered when first drawn (or ahead, on another core), once per size.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>

#include "support/fakes.h"
#include "ui/picture_store.h"
#include "ui/qt_services.h"

namespace qmtest {
namespace {

// The deferred player's engine, recording what reaches it.
struct LateEngine {
  int made = 0;
  RecordingSound* engine = nullptr;
  ui::DeferredSound::Engine Factory() {
    return [this]() -> std::unique_ptr<ui::SoundPlayer> {
      ++made;
      auto sound = std::make_unique<RecordingSound>();
      engine = sound.get();
      return sound;
    };
  }
};

TEST(DeferredSound, TheEngineStartsOnlyWhenAsked) {
  LateEngine late;
  ui::DeferredSound sound(late.Factory());
  sound.PlayFile("INTRO.WAV");
  sound.StopAll();
  EXPECT_EQ(late.made, 0);
  EXPECT_FALSE(sound.Started());
  sound.Start();
  EXPECT_EQ(late.made, 1);
  EXPECT_TRUE(sound.Started());
}

TEST(DeferredSound, CallsBeforeTheStartReachTheEngineInTheirOrder) {
  LateEngine late;
  ui::DeferredSound sound(late.Factory());
  sound.PlayFile("INTRO.WAV");
  sound.StopAll();
  sound.PlayFile("JIG.WAV");
  sound.Start();
  ASSERT_NE(late.engine, nullptr);
  EXPECT_EQ(late.engine->played, QStringList({"INTRO.WAV", "JIG.WAV"}));
  EXPECT_EQ(late.engine->stops, 1);
  // Afterwards every call goes straight through; a second start makes no
  // second engine and replays nothing.
  sound.PlayFile("HIT.WAV");
  sound.StopAll();
  sound.Start();
  EXPECT_EQ(late.made, 1);
  EXPECT_EQ(late.engine->played, QStringList({"INTRO.WAV", "JIG.WAV", "HIT.WAV"}));
  EXPECT_EQ(late.engine->stops, 2);
}

TEST(DeferredSound, TheTitleThemeAloneStillPlaysOnceStarted) {
  LateEngine late;
  ui::DeferredSound sound(late.Factory());
  sound.PlayFile("INTRO.WAV");
  sound.Start();
  ASSERT_NE(late.engine, nullptr);
  EXPECT_EQ(late.engine->played, QStringList({"INTRO.WAV"}));
  EXPECT_EQ(late.engine->stops, 0);
}

TEST(DeferredSound, NoEngineFallsBackToSilence) {
  ui::DeferredSound sound([] { return std::unique_ptr<ui::SoundPlayer>(); });
  sound.PlayFile("INTRO.WAV");
  sound.Start();
  EXPECT_TRUE(sound.Started());
  sound.PlayFile("HIT.WAV");  // nothing to crash on
}

// Whether a library whose name holds this is mapped into the process.
bool Mapped(const QByteArray& name) {
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(name);
}

// Whether Qt Multimedia was in the process as the program started, before
// any test (in any order, however often repeated) could load the module.
const bool kMultimediaAtStart = Mapped("libQt6Multimedia");

// The sound module lies beside the game, one folder above the tests.
QString GameFolder() {
  return QCoreApplication::applicationDirPath() + "/..";
}

TEST(SoundModule, QtMultimediaLoadsOnlyWithTheEngineMadeFromTheModule) {
  // The test program links what the game links: no Qt Multimedia.
  EXPECT_FALSE(kMultimediaAtStart);
  ASSERT_TRUE(QFileInfo::exists(GameFolder() + "/" + ui::kSoundModuleName));
  std::unique_ptr<ui::SoundPlayer> engine = ui::MakeSoundEngineFrom({GameFolder()});
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(Mapped("libQt6Multimedia"));
  // With or without an audio output, an engine that plays nothing wrong.
  engine->PlayFile(GameFolder() + "/no such sound.wav");
  engine->StopAll();
}

TEST(SoundModule, WithoutTheModuleTheGameIsSilent) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  std::unique_ptr<ui::SoundPlayer> engine = ui::MakeSoundEngineFrom({empty.path()});
  ASSERT_NE(engine, nullptr);
  EXPECT_NE(dynamic_cast<ui::SilentSound*>(engine.get()), nullptr);
  engine->PlayFile("INTRO.WAV");
}

// Paints a picture onto an image of the given size.
QImage Draw(const QString& name, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  ui::PaintPicture(painter, name, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

TEST(PictureStore, APictureDrawnTwiceIsRenderedOnce) {
  ASSERT_TRUE(ui::HasPicture("Borck"));
  QPixmapCache::clear();
  const int before = ui::PictureRenderCount();
  Draw("Borck", {37, 23});
  EXPECT_EQ(ui::PictureRenderCount(), before + 1);
  Draw("Borck", {37, 23});
  EXPECT_EQ(ui::PictureRenderCount(), before + 1);
  // Another size on screen is another rendering, then kept as well.
  Draw("Borck", {74, 46});
  Draw("Borck", {74, 46});
  EXPECT_EQ(ui::PictureRenderCount(), before + 2);
}

TEST(PictureStore, AnUnknownPictureRendersNothing) {
  const int before = ui::PictureRenderCount();
  EXPECT_FALSE(ui::HasPicture("NoSuchPicture"));
  Draw("NoSuchPicture", {37, 23});
  EXPECT_EQ(ui::PictureRenderCount(), before);
}

TEST(PictureStore, APicturePreparedAheadIsDrawnAsItWouldBeAndRenderedOnce) {
  const QSize size(61, 47);
  QPixmapCache::clear();
  const QImage drawnOnTheSpot = Draw("Borck", size);
  QPixmapCache::clear();
  ui::PreparePicture("Borck", size, 1.0);
  EXPECT_EQ(ui::PicturesBeingPrepared(), 1);
  const int before = ui::PictureRenderCount();
  const QImage drawnPrepared = Draw("Borck", size);
  EXPECT_EQ(ui::PicturesBeingPrepared(), 0);
  EXPECT_EQ(ui::PictureRenderCount(), before + 1);
  EXPECT_EQ(drawnPrepared, drawnOnTheSpot);
  // Kept like any other: a second drawing renders nothing, and preparing
  // it again starts no work.
  Draw("Borck", size);
  ui::PreparePicture("Borck", size, 1.0);
  EXPECT_EQ(ui::PicturesBeingPrepared(), 0);
  EXPECT_EQ(ui::PictureRenderCount(), before + 1);
}

TEST(PictureStore, APicturePreparedAtAnotherSizeIsNotUsed) {
  QPixmapCache::clear();
  const QImage expected = Draw("Clerk", {40, 30});
  QPixmapCache::clear();
  ui::PreparePicture("Clerk", {80, 60}, 1.0);
  ui::PreparePicture("Clerk", {40, 30}, 2.0);  // another pixel ratio
  const int before = ui::PictureRenderCount();
  EXPECT_EQ(Draw("Clerk", {40, 30}), expected);
  EXPECT_EQ(ui::PictureRenderCount(), before + 1);
  EXPECT_EQ(ui::PicturesBeingPrepared(), 2);
  // Finishing drops the two never drawn: the size prepared is rendered
  // afresh when it is drawn.
  ui::FinishPreparedPictures();
  EXPECT_EQ(ui::PicturesBeingPrepared(), 0);
  Draw("Clerk", {80, 60});
  EXPECT_EQ(ui::PictureRenderCount(), before + 2);
}

TEST(PictureStore, NothingIsPreparedForAnUnknownPictureOrAnEmptySize) {
  ui::PreparePicture("NoSuchPicture", {37, 23}, 1.0);
  ui::PreparePicture("Borck", {0, 23}, 1.0);
  EXPECT_EQ(ui::PicturesBeingPrepared(), 0);
}

}  // namespace
}  // namespace qmtest
