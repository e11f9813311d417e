// The program entry: the application, the main window, the message loop.
#include <cstdio>

#include "game/game_class_system.h"
#include "game/main.h"
#include "platform/app.h"
#include "platform/msgbox.h"

int main(int, char**) {
  platform::SetApplicationTitle("Vantrel");
  platform::Application::StartPlatform();
  int status = 0;
  Form1 = new TForm1();
  try {
    std::string error;
    // A failed Create skips the message loop but still reaches the teardown below.
    if (!Form1->Create(&error)) {
      platform::ShowErrorBox(error);
      status = 1;
    } else {
      platform::Application::Get().Run();
    }
  } catch (const std::exception& error) {
    platform::ShowErrorBox(error.what());
    status = 1;
  }
  // RunFailed can set the status to 1 even when no exception was caught above.
  if (RunFailed()) status = 1;
  // The form goes before StopPlatform, so its destructor runs while the platform is still started.
  delete Form1;
  Form1 = nullptr;
  platform::Application::StopPlatform();
  return status;
}
