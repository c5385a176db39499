#include "frontends/web/page_screen.h"

#include <cmath>
#include <string_view>

#include "frontends/web/page_boxes.h"
#include "frontends/web/page_calls.h"
#include "game/form/window_definition.h"
#include "view/colors.h"
#include "view/fonts.h"
#include "view/layout.h"
#include "view/picture_drawing.h"

namespace magicshop::web {

namespace {

int ColorOrNone(const Color& color) {
  const std::optional<std::uint32_t> rgb = view::ResolveColor(color);
  return rgb ? static_cast<int>(*rgb) : -1;
}

// A CSS font: the families in order, the page's generic one last.
std::string CssFont(const Look& look, std::string_view language) {
  const view::FontSpec spec = view::ResolveFont(look, language);
  std::string font = spec.bold ? "bold " : "";
  font += std::to_string(spec.pixelHeight) + "px ";
  for (std::string_view family : spec.families) {
    font += '"';
    font += family;
    font += "\",";
  }
  font += "sans-serif";
  return font;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return joined;
}

}  // namespace

PageScreen::PageScreen(const view::Session& session) : session_(session) {
  for (const view::NamedColor& color : view::SchemeColors()) PageSchemeColor(color.name, color.rgb);

  const std::vector<ControlDefinition>& definitions = WindowControls();
  fonts_.resize(definitions.size());
  font_of_.resize(definitions.size());
  for (std::size_t index : view::StackingOrder(definitions)) {
    const TControl& control = session.Control(index);
    const std::optional<std::size_t> parent = session.ParentOf(index);
    fonts_[index] = CssFont(control.Style, session.Language());
    const int line_height =
        control.Kind == ControlKind::ListBox ? static_cast<const TListBox&>(control).ItemHeight : 0;
    const view::Bevel bevel = view::PanelBevel(control.Style);
    PageCreate(static_cast<int>(index), control.Name.c_str(), static_cast<int>(control.Kind),
               parent ? static_cast<int>(*parent) : -1, fonts_[index].c_str(),
               static_cast<int>(view::TextColorOf(control.Style)), ColorOrNone(control.Style.background),
               line_height, static_cast<int>(bevel.lit), static_cast<int>(bevel.shade));
  }
}

void PageScreen::UseFontsOf(std::string_view language) {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  bool changed = false;
  for (std::size_t index = 0; index < definitions.size(); ++index) {
    std::string font = CssFont(session_.Control(index).Style, language);
    if (font == fonts_[index]) continue;
    fonts_[index] = std::move(font);
    PageFont(static_cast<int>(index), fonts_[index].c_str());
    changed = true;
  }
  if (changed) FontsChanged();
}

void PageScreen::ShowPaused(bool paused) { PagePaused(paused); }

void PageScreen::ShowTitle(const std::string& caption) { PageTitle(caption.c_str()); }

void PageScreen::SetHeartbeat(int interval) { PageTimer(interval); }

void PageScreen::OpenErrorBox(const std::string& caption, const std::string& message) {
  PageErrorBox(caption.c_str(), message.c_str(), BoxButtonsFor(view::BoxKind::Error, &session_));
}

PageScreen::MeasuredFont& PageScreen::MeasuredFontOf(std::size_t index) {
  if (font_of_[index] != nullptr) return *font_of_[index];
  const std::string& font = fonts_[index];
  if (const auto known = measured_fonts_.find(font); known != measured_fonts_.end()) {
    font_of_[index] = &known->second;
    return known->second;
  }
  MeasuredFont& measured = measured_fonts_[font];
  font_of_[index] = &measured;
  if (PageFontHeight(font.c_str(), &measured.height)) {
    measured.advances.emplace([font](const std::string& characters, double* advances) {
      PageAdvances(font.c_str(), characters.c_str(), advances);
    });
  }
  return measured;
}

// A text adds up its characters' advances here, as the page would, in a font
// where no pair of them kerns; only in another font, or a text with a
// character that joins its neighbour, does the page measure it whole.
view::TextSize PageScreen::MeasureText(std::size_t index, const std::string& text) {
  view::TextSize size;
  MeasuredFont& font = MeasuredFontOf(index);
  if (font.advances) {
    if (const std::optional<double> width = font.advances->Width(text)) {
      // As the page rounds a measured width: up, but not for a hair's breadth.
      size.width = static_cast<int>(std::ceil(*width - 1e-6));
      size.height = static_cast<int>(std::ceil(font.height));
      return size;
    }
  }
  PageMeasure(static_cast<int>(index), text.c_str(), &size.width, &size.height);
  return size;
}

void PageScreen::ShowFocus(std::optional<std::size_t> index) {
  if (!index) {
    PageFocus(-1, 0, 0, 0);
    return;
  }
  const view::FocusRing ring = view::FocusRingOf(WindowControls()[*index].kind);
  PageFocus(static_cast<int>(*index), ring.inset, static_cast<int>(ring.dark), static_cast<int>(ring.light));
}

void PageScreen::ShowAccessible(std::size_t index, const view::Accessible& a, unsigned changes) {
  // A name the element shows as its text has no attribute to change when it
  // alone changes (the tax countdown's, at every tick).
  if (changes == view::kName && !a.labelled) return;
  // The page sets every attribute, each only when it differs: a control shown
  // again must not keep a state from before it was hidden.
  const char* label = a.labelled ? a.name.c_str() : "";
  PageAccess(static_cast<int>(index), PageAccessible{static_cast<int>(a.role), label, a.exposed, a.enabled,
                                                     a.checked, a.selection, a.min, a.max, a.value, a.live});
}

void PageScreen::ShowHint(std::size_t index, const std::string& hint) {
  PageHint(static_cast<int>(index), hint.c_str());
}

// The page draws four bytes a pixel. Widening the picture here, compiled,
// spares the page a loop over every pixel in script at its first frames. A
// dense screen is given the picture's larger drawing, to fill the same box.
void PageScreen::ShowPicture(int index, const Picture& picture) {
  const Picture& drawing = view::DrawingFor(picture, PagePixelRatio());
  const int density = drawing.Width / picture.Width;
  const char* source = drawing.Source.c_str();
  if (!drawing.Source.empty() && PageKeptPicture(index, drawing.Width, drawing.Height, source)) return;
  const std::size_t pixels = static_cast<std::size_t>(drawing.Width) * static_cast<std::size_t>(drawing.Height);
  if (drawing.Rgb.size() < pixels * 3) {
    PagePicture(index, 0, 0, 1, nullptr, "");
    return;
  }
  // Every byte is written below, so the room is not cleared first.
  if (rgba_size_ < pixels * 4) {
    rgba_.reset(new std::uint8_t[pixels * 4]);
    rgba_size_ = pixels * 4;
  }
  const std::uint8_t* in = drawing.Rgb.data();
  std::uint8_t* out = rgba_.get();
  for (std::size_t p = 0; p < pixels; ++p, in += 3, out += 4) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
    out[3] = 255;
  }
  PagePicture(index, drawing.Width, drawing.Height, density, rgba_.get(), source);
}

void PageScreen::ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box,
                             unsigned changes) {
  const int i = static_cast<int>(index);
  if (changes & view::kCaption) PageCaption(i, face.caption.c_str());
  if (changes & view::kBox) PageBox(i, box.left, box.top, box.width, box.height);
  if (changes & view::kEnabled) PageEnabled(i, face.enabled);
  switch (WindowControls()[index].kind) {
    case ControlKind::RadioButton:
      if (changes & view::kChecked) PageChecked(i, face.checked);
      break;
    case ControlKind::ListBox:
      if (changes & view::kItems) PageItems(i, JoinLines(face.items).c_str());
      if (changes & (view::kItems | view::kSelection)) PageSelection(i, face.selection);
      break;
    case ControlKind::ProgressBar:
      if (changes & view::kProgress) PageProgress(i, face.min, face.max, face.position);
      break;
    case ControlKind::Image:
      if (!(changes & view::kPicture)) break;
      if (face.picture && face.picture->Width > 0 && face.picture->Height > 0) {
        ShowPicture(i, *face.picture);
      } else {
        PagePicture(i, 0, 0, 1, nullptr, "");
      }
      break;
    default: break;
  }
}

}  // namespace magicshop::web
