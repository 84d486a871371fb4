// json.h: a small JSON writer (the script driver, the tools, the web platform), and a FieldSink that writes
// JSON members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/world.h"

namespace rb {

std::string json_string(std::string_view s);
std::string json_number(double v);  // whole numbers exactly; not finite: null

// Writes `"name":value` pairs separated by commas into out.
class JsonFields final : public FieldSink {
 public:
  // References print as the entity's id, or null once it is removed.
  JsonFields(std::string& out, const World& world) : out_(out), world_(world) {}
  void field(std::string_view name, double value) override { key(name) += json_number(value); }
  void field(std::string_view name, const std::string& value) override { key(name) += json_string(value); }
  void field(std::string_view name, const Handle& value) override { key(name) += handle(value); }
  void field(std::string_view name, const std::vector<double>& values) override;
  void field(std::string_view name, const std::vector<Handle>& values) override;
  void field(std::string_view name, const std::vector<std::vector<double>>& rows) override;

 private:
  std::string& key(std::string_view name);
  std::string handle(const Handle& h) const;
  std::string& out_;
  const World& world_;
  bool first_ = true;
};

// The script driver's `state` object: {"frame":F,"room":"NAME","globals":{...}}.
std::string state_json(const World& world);
// One entity as the script driver's `entities` lists it: id, type, x, y, depth, scale, alpha, frame, own fields.
std::string entity_json(const Entity& e, const World& world);
// The entity is of the type with that name, or derives from it.
bool entity_is(const Entity& e, std::string_view type);

}  // namespace rb
