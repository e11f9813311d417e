#include "platform/media_player_screen.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <utility>

namespace platform {
namespace {

int PowerOfTwoAtLeast(int value) {
  int result = 1;
  while (result < value) result <<= 1;
  return result;
}

// What a draw changes, taken before it and put back after it. The attribute stacks hold the
// enables, colours, viewport, scissor, blending, texture binding and environment, and the pixel
// storage; the matrices are copied, since the projection stack may be only two deep.
class SavedGLState {
 public:
  SavedGLState() {
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
    glGetDoublev(GL_PROJECTION_MATRIX, projection_);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview_);
    glGetDoublev(GL_TEXTURE_MATRIX, texture_);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
  }
  ~SavedGLState() {
    glPopClientAttrib();
    glPopAttrib();
    glMatrixMode(GL_TEXTURE);
    glLoadMatrixd(texture_);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(modelview_);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(projection_);
    glMatrixMode(static_cast<GLenum>(matrixMode_));
  }
  SavedGLState(const SavedGLState&) = delete;
  SavedGLState& operator=(const SavedGLState&) = delete;

 private:
  GLint matrixMode_ = GL_MODELVIEW;
  GLdouble projection_[16] = {};
  GLdouble modelview_[16] = {};
  GLdouble texture_[16] = {};
};

}  // namespace

void VideoScreen::SetDisplay(void* window, int left, int top, int width, int height) {
  window_ = window;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

bool VideoScreen::EnsureTexture(int width, int height) {
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  // A texture made in another context is not this context's to use (nor to delete).
  if (texture_ != 0 && textureContext_ != context) Forget();
  const int wantWidth = PowerOfTwoAtLeast(width);
  const int wantHeight = PowerOfTwoAtLeast(height);
  if (texture_ != 0 && textureWidth_ == wantWidth && textureHeight_ == wantHeight) return true;
  if (texture_ == 0) {
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) return false;
    texture_ = name;
    textureContext_ = context;
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, wantWidth, wantHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  textureWidth_ = wantWidth;
  textureHeight_ = wantHeight;
  uploadedNumber_ = -1;
  return true;
}

bool VideoScreen::Show(const RgbImage& picture, int number, bool swap) {
  auto* window = static_cast<SDL_Window*>(window_);
  if (window == nullptr || SDL_GL_GetCurrentContext() == nullptr || SDL_GL_GetCurrentWindow() != window) return false;
  if (picture.Width <= 0 || picture.Height <= 0 || width_ <= 0 || height_ <= 0) return false;
  int drawableWidth = 0, drawableHeight = 0;
  SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
  {
    SavedGLState saved;
    if (!EnsureTexture(picture.Width, picture.Height)) return false;
    glViewport(0, 0, drawableWidth, drawableHeight);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, drawableWidth, drawableHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (GLenum cap : {GL_BLEND, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_STENCIL_TEST, GL_LIGHTING,
                       GL_CULL_FACE, GL_FOG, GL_COLOR_LOGIC_OP}) {
      glDisable(cap);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The black ground shows only where the rectangle leaves some of the window uncovered.
    if (left_ > 0 || top_ > 0 || left_ + width_ < drawableWidth || top_ + height_ < drawableHeight) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (uploadedNumber_ != number) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
      // Rows run from the top of the picture: texture row 0 is its top.
      const bool topDown = picture.Order == RowOrder::TopDown;
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width, picture.Height, GL_RGB, GL_UNSIGNED_BYTE,
                      picture.Pixels.data());
      uploadedNumber_ = number;
      uploadedTopDown_ = topDown;
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // Half a texel in from the picture's edges, so the linear filter never reaches the unused
    // part of the texture.
    const double u0 = 0.5 / textureWidth_;
    const double u1 = (picture.Width - 0.5) / textureWidth_;
    double v0 = 0.5 / textureHeight_;
    double v1 = (picture.Height - 0.5) / textureHeight_;
    if (!uploadedTopDown_) std::swap(v0, v1);
    const int x0 = left_, y0 = top_, x1 = left_ + width_, y1 = top_ + height_;
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2d(u0, v0);
    glVertex2i(x0, y0);
    glTexCoord2d(u1, v0);
    glVertex2i(x1, y0);
    glTexCoord2d(u1, v1);
    glVertex2i(x1, y1);
    glTexCoord2d(u0, v1);
    glVertex2i(x0, y1);
    glEnd();
  }
  if (swap) SDL_GL_SwapWindow(window);
  return true;
}

void VideoScreen::Release() {
  if (texture_ != 0 && textureContext_ != nullptr && SDL_GL_GetCurrentContext() == textureContext_) {
    const GLuint name = texture_;
    glDeleteTextures(1, &name);
  }
  Forget();
}

void VideoScreen::Forget() {
  texture_ = 0;
  textureContext_ = nullptr;
  textureWidth_ = 0;
  textureHeight_ = 0;
  uploadedNumber_ = -1;
}

}  // namespace platform
