#pragma once
// The interface font (DejaVu Sans) through SDL2_ttf: one open font per pixel size,
// and the metrics the text layout measures with. The font is looked up in
// $VELLICOR_FONT, then where Debian's fonts-dejavu-core puts it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/render/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace vel {

std::filesystem::path defaultFontPath();

class Fonts : public FontMetrics {
 public:
  // Opens the library and checks the font can be read; the error names the file.
  static Result<std::unique_ptr<Fonts>> open(std::filesystem::path file = defaultFontPath());
  ~Fonts() override;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font at a whole pixel size (at least 1), opened on first use; null if it cannot be.
  TTF_Font* at(int pixels);

  float width(std::string_view utf8, float size) const override;
  float lineHeight(float size) const override;

 private:
  explicit Fonts(std::filesystem::path file) : file_(std::move(file)) {}
  std::filesystem::path file_;
  mutable std::map<int, TTF_Font*> fonts_;
  mutable std::map<std::string, int, std::less<>> widths_;  // measured texts, bounded
  float lineFactor_ = 1.2f;
};

}  // namespace vel
