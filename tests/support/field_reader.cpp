/*
 * Fetches one field by handing the component an inspector that wants a single name and keeps the
 * text it is shown.
 */
#include "tests/support/field_reader.hpp"

#include "engine/core/inspector.hpp"

namespace testing_support {
namespace {

class OneField final : public eng::Inspector {
 public:
  explicit OneField(std::string_view name) : name_(name) {}
  std::optional<std::string> text;

 protected:
  bool Wants(std::string_view name) const override { return name == name_; }
  // Stays unset when nothing is visited; a second visit would replace the first text.
  void Visit(std::string_view, std::string value, eng::GameObject*) override {
    text = std::move(value);
  }

 private:
  std::string_view name_;
};

}  // namespace

std::optional<std::string> FieldValue(const eng::Component& component, std::string_view name) {
  OneField reader(name);
  component.InspectFields(reader);
  return reader.text;
}

}  // namespace testing_support
