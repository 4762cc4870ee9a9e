// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: turns Qt Linguist .ts files into a C++ table of finished
// translations, so the toolkit-free models and the command line read the same
// translations as the windows without Qt. Reads the subset lupdate writes:
// <context><name>, <message><source>, <translation> (unfinished, vanished and
// obsolete translations are left out; plural forms are not used by the models).
//
//   kelvara_ts2cpp OUT.cpp TABLE=FILE.ts [TABLE=FILE.ts ...]

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const std::size_t end = s.find(';', i);
        if (end == std::string::npos) {
            out += s[i];
            continue;
        }
        const std::string name = s.substr(i + 1, end - i - 1);
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (!name.empty() && name[0] == '#') {
            const unsigned long code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X')
                                           ? std::stoul(name.substr(2), nullptr, 16)
                                           : std::stoul(name.substr(1), nullptr, 10);
            // UTF-8 of the code point
            if (code < 0x80) out += static_cast<char>(code);
            else if (code < 0x800) {
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            out += s.substr(i, end - i + 1);
        }
        i = end;
    }
    return out;
}

std::string CString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '?': out += "\\?"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// The text between <tag ...> and </tag> starting the search at pos, and the
// attributes of the opening tag; false when the element is not there.
bool Element(const std::string& xml, const std::string& tag, std::size_t from, std::size_t to, std::string& body,
             std::string& attributes, std::size_t& after) {
    const std::size_t open = xml.find("<" + tag, from);
    if (open == std::string::npos || open >= to) return false;
    const std::size_t close = xml.find('>', open);
    if (close == std::string::npos) return false;
    attributes = xml.substr(open + 1 + tag.size(), close - open - 1 - tag.size());
    if (!attributes.empty() && attributes.back() == '/') {  // <translation/>
        body.clear();
        after = close + 1;
        return true;
    }
    const std::size_t end = xml.find("</" + tag + ">", close);
    if (end == std::string::npos) return false;
    body = xml.substr(close + 1, end - close - 1);
    after = end + tag.size() + 3;
    return true;
}

struct Entry {
    std::string context, source, translation;
};

bool ReadTs(const std::string& file, std::vector<Entry>& entries) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string xml = buffer.str();
    std::size_t pos = 0;
    std::string context, attributes;
    std::size_t after = 0;
    while (Element(xml, "context", pos, xml.size(), context, attributes, after)) {
        pos = after;
        std::string name;
        std::size_t p = 0;
        if (!Element(context, "name", 0, context.size(), name, attributes, p)) continue;
        name = Unescape(name);
        std::string message;
        while (Element(context, "message", p, context.size(), message, attributes, p)) {
            if (attributes.find("numerus=\"yes\"") != std::string::npos) continue;
            std::string source, translation, sourceAttributes, translationAttributes;
            std::size_t q = 0;
            if (!Element(message, "source", 0, message.size(), source, sourceAttributes, q)) continue;
            if (!Element(message, "translation", q, message.size(), translation, translationAttributes, q)) continue;
            if (translationAttributes.find("type=") != std::string::npos) continue;  // unfinished, vanished, obsolete
            entries.push_back({name, Unescape(source), Unescape(translation)});
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: kelvara_ts2cpp OUT.cpp TABLE=FILE.ts ...\n";
        return 2;
    }
    std::ostringstream out;
    out << "// Generated from the translation files by kelvara_ts2cpp. Do not edit.\n"
           "#include \"common/TranslationTable.h\"\n\nnamespace kelvara::detail {\n";
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos) {
            std::cerr << "kelvara_ts2cpp: expected TABLE=FILE.ts, got " << arg << "\n";
            return 2;
        }
        std::vector<Entry> entries;
        if (!ReadTs(arg.substr(eq + 1), entries)) {
            std::cerr << "kelvara_ts2cpp: cannot read " << arg.substr(eq + 1) << "\n";
            return 1;
        }
        const std::string table = arg.substr(0, eq);
        out << "\nextern const TTranslationEntry " << table << "[];\nconst TTranslationEntry " << table << "[] = {\n";
        for (const Entry& e : entries)
            out << "    {" << CString(e.context) << ", " << CString(e.source) << ", " << CString(e.translation)
                << "},\n";
        out << "    {nullptr, nullptr, nullptr}};\n";
    }
    out << "\n}  // namespace kelvara::detail\n";
    // Written only when it changed, so an unchanged .ts rebuilds nothing.
    const std::string text = out.str();
    {
        std::ifstream old(argv[1], std::ios::binary);
        std::stringstream previous;
        previous << old.rdbuf();
        if (old && previous.str() == text) return 0;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << text;
    return file ? 0 : 1;
}
