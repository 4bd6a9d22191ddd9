#include "controller/platform/yaml_document.h"

#include <yaml.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tesmar::yaml {
namespace {

const yaml_node_t* node_of_kind(yaml_document_t* document, int id, yaml_node_type_t kind) {
  const yaml_node_t* node = document ? yaml_document_get_node(document, id) : nullptr;
  return node && node->type == kind ? node : nullptr;
}

}  // namespace

bool Node::is_scalar() const { return node_of_kind(document_, id_, YAML_SCALAR_NODE) != nullptr; }

Node Node::operator[](std::string_view key) const {
  Node found;
  for (const auto& [name, value] : entries()) {
    if (name == key) found = value;
  }
  return found;
}

std::vector<std::pair<std::string_view, Node>> Node::entries() const {
  std::vector<std::pair<std::string_view, Node>> entries;
  if (const yaml_node_t* node = node_of_kind(document_, id_, YAML_MAPPING_NODE)) {
    for (const auto* pair = node->data.mapping.pairs.start; pair != node->data.mapping.pairs.top; ++pair) {
      entries.emplace_back(Node(document_, pair->key).text(), Node(document_, pair->value));
    }
  }
  return entries;
}

std::vector<Node> Node::items() const {
  std::vector<Node> items;
  if (const yaml_node_t* node = node_of_kind(document_, id_, YAML_SEQUENCE_NODE)) {
    for (const auto* item = node->data.sequence.items.start; item != node->data.sequence.items.top; ++item) {
      items.push_back(Node(document_, *item));
    }
  }
  return items;
}

// libyaml terminates every scalar, which the conversions below rely on.
std::string_view Node::text() const {
  const yaml_node_t* node = node_of_kind(document_, id_, YAML_SCALAR_NODE);
  if (!node) return "";
  return {reinterpret_cast<const char*>(node->data.scalar.value), node->data.scalar.length};
}

std::int32_t Node::to_int() const {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(to_int64(), Limits::min(), Limits::max()));
}

std::int64_t Node::to_int64() const { return std::strtoll(text().data(), nullptr, 10); }

double Node::to_double() const { return std::strtod(text().data(), nullptr); }

Document Document::parse(std::string_view text) {
  yaml_parser_t parser;
  if (!yaml_parser_initialize(&parser)) return malformed("out of memory");
  const std::unique_ptr<yaml_parser_t, void (*)(yaml_parser_t*)> parser_owner(&parser, yaml_parser_delete);
  yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                               text.size());

  auto parsed = std::make_unique<yaml_document_t>();
  if (!yaml_parser_load(&parser, parsed.get())) {
    return malformed("line " + std::to_string(parser.problem_mark.line + 1) + ": " +
                     (parser.problem ? parser.problem : "unreadable"));
  }
  Document document;
  document.status_ = Status::Loaded;
  document.document_.reset(parsed.release(), [](yaml_document_t* owned) {
    yaml_document_delete(owned);
    delete owned;
  });
  return document;
}

Document Document::malformed(std::string error) {
  Document document;
  document.status_ = Status::Malformed;
  document.error_ = std::move(error);
  return document;
}

Node Document::root() const {
  return document_ && yaml_document_get_root_node(document_.get()) ? Node(document_.get(), 1) : Node();
}

}  // namespace tesmar::yaml
