// The main window of the game and its components and timers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/zex_object.h"
#include "platform/app.h"
#include "platform/window.h"

class ZEXEngine;
class ZEXInput;

// The video panel: the rectangle of the client area the videos are shown in, on its colour.
struct TPanel {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  uint32_t Color = 0;  // 0xRRGGBB
  bool Visible = false;
};

// The video player component: the file it plays. The playing itself is the platform's media
// player (platform::Media()), which shows the video in the video panel.
struct TMediaPlayer {
  std::string FileName;
};

class TForm1 : public TObject {
 public:
  TForm1();
  ~TForm1() override;

  // Creates the window and runs FormCreate; false (with the reason) when there is no window.
  bool Create(std::string* error);

  platform::Window Window;
  platform::Memo TextMemo;
  platform::Memo Memo_Loading;
  TPanel PanelVideo;
  TMediaPlayer MidiPlayer;
  platform::Timer StartUpTimer{1, false};
  platform::Timer Timer{49, false};
  platform::Timer SecondTimer{1000, false};
  platform::Timer ShutdownTimer{1, false};

  void FormCreate();
  void StartUpTimerTimer();
  void TimerTimer();
  void SecondTimerTimer();
  void ShutdownTimerTimer();
  void FormPaint();
  void FormClose();
  bool FormCloseQuery();
  void FormKeyDown(uint16_t key);
  void FormKeyUp(uint16_t key);
  // Closes the window: asks FormCloseQuery, runs FormClose, ends the message loop.
  void Close();

 private:
  bool loadingPictureFailed_ = false;
  std::shared_ptr<const platform::RgbImage> loadingPicture_;
};

extern TForm1* Form1;
extern ZEXEngine* Engine;
extern ZEXInput* Input;

// Adds a progress line to the loading memo and lets pending window messages run.
void LoadingLine(const std::string& line);
