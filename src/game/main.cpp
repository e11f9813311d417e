#include "game/main.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/zex_main.h"
#include "game/game_class_level.h"
#include "game/game_class_system.h"
#include "input/input_main.h"
#include "platform/bitmap.h"
#include "platform/msgbox.h"

TForm1* Form1 = nullptr;
ZEXEngine* Engine = nullptr;
ZEXInput* Input = nullptr;

void LoadingLine(const std::string& line) {
  if (Form1 == nullptr) return;
  Form1->Memo_Loading.Lines.push_back(line);
  platform::Application::Get().ProcessMessages();
}

TForm1::TForm1() {
  TextMemo = platform::Memo{72, 8, 129, 25, false, true, false, 11, {""}};
  Memo_Loading = platform::Memo{32, 128, 297, 49, true, false, true, 19, {"Initializing..."}};
  PanelVideo = TPanel{8, 48, 193, 49, 0, false};
  StartUpTimer.OnTimer = [this] { StartUpTimerTimer(); };
  Timer.OnTimer = [this] { TimerTimer(); };
  SecondTimer.OnTimer = [this] { SecondTimerTimer(); };
  ShutdownTimer.OnTimer = [this] { ShutdownTimerTimer(); };
}

TForm1::~TForm1() = default;

bool TForm1::Create(std::string* error) {
  platform::SetApplicationTitle("Vantrel");
  if (!Window.Create("Vantrel", 320, 211, error)) return false;
  Window.SetBorderless(true);
  Window.CentreOnDesktop();
  Window.AddMemo(&Memo_Loading);
  Window.OnKey = [this](uint16_t key, bool down) { down ? FormKeyDown(key) : FormKeyUp(key); };
  Window.OnPaint = [this] { FormPaint(); };
  // A close request from the desktop takes the game's orderly shut-down path.
  Window.OnCloseRequest = [this] {
    if (GameSystem != nullptr) {
      GameSystem->RequestShutdown();
    } else {
      Close();
    }
  };
  auto& app = platform::Application::Get();
  app.EventHandler = [this](const void* event) { Window.HandleEvent(event); };
  app.AfterDispatch = [this] {
    if (GameSystem != nullptr && GameSystem->Loading != 0) Window.Repaint();
  };
  FormCreate();
  Window.Show();
  StartUpTimer.SetEnabled(true);
  return true;
}

void TForm1::FormCreate() {
  GameSystem = new TSystem();
  GameLevel = new TLevel();
  Window.ShowCursor(false);
  // The engine and the input object live until the program ends (held by these globals).
  Engine = new ZEXEngine();
  Engine->InitDefault();
  Input = new ZEXInput(this);
  Input->Init(&Window, true, false, true);
}

void TForm1::StartUpTimerTimer() {
  StartUpTimer.SetEnabled(false);
  // Whatever goes wrong in the start-up is a fatal error: the program must not stay on its
  // loading picture, so the first tick still runs and ends it in order.
  try {
    GameSystem->StartUp();
  } catch (const std::exception& error) {
    GameSystem->FatalError(error.what());
    GameSystem->Loading = 0;
    Memo_Loading.Visible = false;
  }
  // The loading picture is shown no more.
  loadingPicture_.reset();
  Timer.SetEnabled(true);
  SecondTimer.SetEnabled(true);
}

void TForm1::TimerTimer() {
  GameLevel->Tick();
  Timer.Tag += 1;
}

void TForm1::SecondTimerTimer() { Timer.Tag = 0; }

void TForm1::ShutdownTimerTimer() {
  // A close asked for while the start-up still runs waits until it has returned.
  if (GameSystem != nullptr && GameSystem->Loading != 0) return;
  ShutdownTimer.SetEnabled(false);
  Close();
}

void TForm1::FormPaint() {
  if (GameSystem == nullptr || GameSystem->Loading == 0 || loadingPictureFailed_) return;
  // The picture is read on the first paint and kept for the others of the start-up.
  if (loadingPicture_ == nullptr) {
    std::string error;
    auto picture =
        platform::LoadBitmapFile(GameSystem->Paths.Level + "loading.bmp", platform::RowOrder::BottomUp, &error);
    if (!picture) {
      // Reported once: the picture is repainted on every pump of the start-up.
      loadingPictureFailed_ = true;
      platform::ShowErrorBox(error);
      return;
    }
    loadingPicture_ = std::make_shared<const platform::RgbImage>(std::move(*picture));
  }
  Window.DrawBitmap(loadingPicture_, Window.ClientWidth() / 2 - loadingPicture_->Width / 2, 0);
}

bool TForm1::FormCloseQuery() { return true; }

void TForm1::FormClose() {
  delete GameSystem;
  GameSystem = nullptr;
}

void TForm1::FormKeyDown(uint16_t key) {
  if (GameLevel != nullptr) GameLevel->Game->KeyEvent(key, 1);
}

void TForm1::FormKeyUp(uint16_t key) {
  if (GameLevel != nullptr) GameLevel->Game->KeyEvent(key, 0);
}

void TForm1::Close() {
  if (!FormCloseQuery()) return;
  FormClose();
  Window.Destroy();
  platform::Application::Get().Terminate();
}
