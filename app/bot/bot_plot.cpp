/*
 * Turns a run's recorded samples and milestones into a picture of two panels, one above the other.
 * WritePlot sets up a Panel for each, which maps seconds and values to pixels, and the helpers
 * draw through it onto one PlotCanvas that is saved last. Later strokes cover earlier ones, so the
 * break bands go down first, then the grids, the curves, the legend and the ticks. Both panels
 * share their left edge, width and time range, so a moment has the same x in both.
 */
#include "app/bot/bot_plot.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/bot/bot_journal.hpp"
#include "app/bot/plot_canvas.hpp"
#include "game/economy/number_formatter.hpp"

namespace app {
namespace {

// The picture and its two panels, pixels.
struct PlotLayout {
  int width = 1400, height = 880;
  int left = 90, right = 30, top = 70;
  int upperHeight = 440, gap = 50, lowerHeight = 230;
  int font = 17, titleFont = 24;
};
constexpr PlotLayout kPlot;

constexpr Rgb kBack{255, 255, 255}, kInk{40, 44, 52}, kGrid{226, 229, 234}, kBreak{236, 229, 212};
constexpr Rgb kCoins{214, 158, 22}, kIncome{46, 139, 87}, kCrystals{52, 120, 200};
constexpr Rgb kPonds{46, 139, 87}, kLevel{170, 80, 40}, kDishes{130, 90, 180},
    kTiers{120, 130, 140};

// Needs `to` above `from` and `high` above `low`, since both differences are divisors. Pixel rows
// grow downwards, so Y subtracts from the bottom edge: with y 70, h 440 and a range of 0 to 6, the
// value 3 lands on row 290.
struct Panel {
  int x, y, w, h;
  double from, to;   // seconds
  double low, high;  // values at the bottom and the top
  double X(double seconds) const { return x + (seconds - from) / (to - from) * w; }
  double Y(double value) const { return y + h - (value - low) / (high - low) * h; }
};

// Zero, negative amounts and those below one all give 0, the foot of the panel, because a
// logarithm would fail or dip under it; 1000 gives 3.
double Log10(const eng::BigAmount& amount) {
  return amount.Sign() <= 0 ? 0 : std::log10(std::max(1.0, amount.ToDouble()));
}

// Hours or minutes per tick, so that a dozen ticks or fewer span the stretch.
double TickStep(double span) {
  // The first step that cuts the span into at most twelve parts wins: one hour takes 300 s, a full
  // day takes two hours.
  for (double step : {60.0, 300.0, 600.0, 900.0, 1800.0, 3600.0, 2 * 3600.0, 3 * 3600.0, 6 * 3600.0,
                      12 * 3600.0, 24 * 3600.0})
    if (span / step <= 12) return step;
  // Beyond twelve days the step stays at two days, so the number of ticks grows with the span.
  return 48 * 3600.0;
}

std::string TickText(double seconds, double step) {
  if (step < 3600) return fmt::format("{:.0f} min", seconds / 60);
  return fmt::format("{:.0f} h", seconds / 3600);
}

void Frame(PlotCanvas& c, const Panel& p, const BotJournal& journal) {
  // The breaks, shaded.
  double breakStart = -1;
  // Relies on the milestones being in time order: a Session entry other than "back" starts a break
  // and the next "back" ends it. The band is clipped to the panel, and a break wholly outside the
  // stretch is dropped by the b > a test.
  for (const Milestone& m : journal.milestones()) {
    if (m.kind != MilestoneKind::Session) continue;
    if (m.what == "back") {
      if (breakStart >= 0) {
        const double a = std::max(breakStart, p.from), b = std::min(m.seconds, p.to);
        if (b > a)
          c.Fill(static_cast<int>(p.X(a)), p.y, static_cast<int>(p.X(b) - p.X(a)), p.h, kBreak);
      }
      // A negative start means no break is open, so a "back" without a break before it shades
      // nothing.
      breakStart = -1;
    } else {
      breakStart = m.seconds;
    }
  }
  if (breakStart >= 0 && p.to > std::max(breakStart, p.from)) {  // the break that ends the run
    const double a = std::max(breakStart, p.from);
    c.Fill(static_cast<int>(p.X(a)), p.y, static_cast<int>(p.X(p.to) - p.X(a)), p.h, kBreak);
  }
  const double step = TickStep(p.to - p.from);
  // Ticks sit on whole multiples of the step, not on offsets from the start: from 5400 s with a
  // step of 3600 the first is at 7200. The small margin keeps a tick at the very end despite
  // rounding.
  for (double t = std::ceil(p.from / step) * step; t <= p.to + 1e-6; t += step) {
    const int x = static_cast<int>(p.X(t));
    c.Fill(x, p.y, 1, p.h, kGrid);
    c.Text(TickText(t, step), x, p.y + p.h + 4, kPlot.font, kInk, PlotCanvas::Align::Centre);
  }
  c.Fill(p.x, p.y + p.h, p.w, 1, kInk);
  c.Fill(p.x, p.y, 1, p.h, kInk);
}

// Joins the samples inside the stretch; those outside are skipped, so a curve begins at its first
// sample there and not at the panel's edge. With `steps`, the old value is held until the next
// sample and then jumps, which suits counts that have no values in between.
void Series(PlotCanvas& c, const Panel& p, const std::vector<Sample>& samples, Rgb colour,
            const std::function<double(const GameReading&)>& value, bool steps) {
  bool first = true;
  double px = 0, py = 0;
  for (const Sample& s : samples) {
    if (s.seconds < p.from || s.seconds > p.to) continue;
    const double x = p.X(s.seconds);
    // Clamping keeps a value beyond the scale on the panel's border instead of running into the
    // other panel or the captions.
    const double y = p.Y(std::clamp(value(s.reading), p.low, p.high));
    if (!first) {
      if (steps) {
        c.Line(px, py, x, py, colour);
        c.Line(x, py, x, y, colour);
      } else {
        c.Line(px, py, x, y, colour);
      }
    }
    px = x;
    py = y;
    first = false;
  }
}

int Legend(PlotCanvas& c, int x, int y, Rgb colour, const std::string& text, bool area = false) {
  if (area) {
    // Outlined, since the swatch may sit on a break band of its own colour.
    c.Fill(x - 1, y + 1, 24, 20, kInk);
    c.Fill(x, y + 2, 22, 18, colour);
  } else {
    c.Fill(x, y + 9, 22, 4, colour);
  }
  // The advance to the next entry: the text starts 28 pixels in, so 30 plus its width plus 20
  // leaves a gap of 22 before the next swatch.
  return 30 + c.Text(text, x + 28, y, kPlot.font, kInk) + 20;
}

}  // namespace

void WritePlot(const BotJournal& journal, double from, double to, const std::string& title,
               const std::filesystem::path& file) {
  const PlotLayout& at = kPlot;
  PlotCanvas c(at.width, at.height, kBack);
  c.Text(title, at.left, 18, at.titleFont, kInk, PlotCanvas::Align::Left, true);
  const std::vector<Sample>& samples = journal.samples();
  const int w = at.width - at.left - at.right;

  // Above: the amounts, on powers of ten.
  double highest = 3;
  for (const Sample& s : samples)
    if (s.seconds >= from && s.seconds <= to)
      highest = std::max({highest, Log10(s.reading.coins), Log10(s.reading.incomePerMinute),
                          Log10(s.reading.crystals)});
  // The top is rounded up to a multiple of three so that it falls on a labelled line: a highest of
  // 4.2 gives 6. Starting the search at 3 keeps the range above zero even with no samples.
  const Panel upper{at.left, at.top, w, at.upperHeight, from, to, 0, std::ceil(highest / 3) * 3};
  Frame(c, upper, journal);
  // One line for every factor of a thousand; k / 3 picks the suffix, so k = 6 asks for number 2.
  for (int k = 0; k <= static_cast<int>(upper.high); k += 3) {
    const int y = static_cast<int>(upper.Y(k));
    c.Fill(upper.x + 1, y, upper.w, 1, kGrid);
    c.Text("1" + game::NumberFormatter::Suffix(static_cast<std::size_t>(k / 3)), upper.x - 8,
           y - 10, at.font, kInk, PlotCanvas::Align::Right);
  }
  Series(
      c, upper, samples, kCoins, [](const GameReading& r) { return Log10(r.coins); }, false);
  Series(
      c, upper, samples, kIncome, [](const GameReading& r) { return Log10(r.incomePerMinute); },
      false);
  Series(
      c, upper, samples, kCrystals, [](const GameReading& r) { return Log10(r.crystals); }, false);
  int lx = upper.x + 10;
  const int ly = upper.y + 6;
  lx += Legend(c, lx, ly, kCoins, "coins");
  lx += Legend(c, lx, ly, kIncome, "income per minute (coins)");
  lx += Legend(c, lx, ly, kCrystals, "crystals");
  Legend(c, lx, ly, kBreak, "breaks (the game closed)", true);

  // Below: the counts.
  const Panel lower{at.left, at.top + at.upperHeight + at.gap, w, at.lowerHeight, from, to, 0, 18};
  // This scale is fixed at 0 to 18, unlike the one above, and larger counts run along the top
  // edge.
  Frame(c, lower, journal);
  for (int v = 0; v <= 18; v += 3) {
    const int y = static_cast<int>(lower.Y(v));
    c.Fill(lower.x + 1, y, lower.w, 1, kGrid);
    c.Text(std::to_string(v), lower.x - 8, y - 10, at.font, kInk, PlotCanvas::Align::Right);
  }
  // Where counts coincide the later series hides the earlier one, so the ponds, drawn last, stay
  // visible.
  Series(
      c, lower, samples, kTiers, [](const GameReading& r) { return double(r.pondTiers()); }, true);
  Series(
      c, lower, samples, kDishes, [](const GameReading& r) { return double(r.dishesBought()); },
      true);
  Series(
      c, lower, samples, kLevel, [](const GameReading& r) { return double(r.restaurantLevel); },
      true);
  Series(
      c, lower, samples, kPonds, [](const GameReading& r) { return double(r.pondsOpen()); }, true);
  lx = lower.x + 10;
  const int ly2 = lower.y + 6;
  lx += Legend(c, lx, ly2, kPonds, "ponds");
  lx += Legend(c, lx, ly2, kTiers, "renovation tiers");
  lx += Legend(c, lx, ly2, kLevel, "restaurant level");
  Legend(c, lx, ly2, kDishes, "dishes");

  // The new things within reach, as ticks under the upper panel.
  for (const Milestone& m : journal.milestones()) {
    if (!IsNewThing(m.kind) || m.seconds < from || m.seconds > to) continue;
    // The marks fill the panel's bottom ten rows; things taken within the same pixel column merge
    // into one mark.
    const int x = static_cast<int>(upper.X(m.seconds));
    c.Fill(x, upper.y + upper.h - 10, 1, 10, kInk);
  }
  c.Text(
      "Ticks on the axis: something new taken (a pond, a tier, a fish level, a dish, a claim, a "
      "box, a level).",
      at.left, at.height - 50, at.font, kInk);
  c.Text(
      "Amounts in the game's short form: k = 10^3, m = 10^6, b = 10^9, t = 10^12, aa = 10^15, "
      "ab = 10^18, ac = 10^21.",
      at.left, at.height - 27, at.font, kInk);
  c.Save(file);
}

}  // namespace app
