/*
 * Renders a save record as canonical text, as C# class declarations, and as a C# fixture that
 * rebuilds the same values and prints them. The canonical text and the fixture walk the view's
 * lists, their records and their schema fields in the same order, so both outputs can be compared
 * line by line. Integers, floating point and strings enter the C# source as hex, which rules out
 * differences in rounding or escaping between the two languages.
 */
#include "InteropText.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace qm::interop {
namespace {

std::string Hex(uint64_t v, int digits)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(v));
    return buf;
}

template <class T>
uint64_t BitsOf(T v)
{
    // The integer takes T's width, 4 or 8 bytes. memcpy reads the representation itself, so -0.0
    // and 0.0 stay distinct and NaN can be compared.
    std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t> b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

std::string Quote(const std::string& s)
{
    std::string out = "\"";
    // Unsigned char keeps UTF-8 bytes above 0x7F from turning negative and passing as control
    // characters; they are copied unchanged, while a newline becomes \x0A.
    for (unsigned char c : s) {
        if (c < 0x20 || c == '"' || c == '\\' || c == 0x7F)
            out += "\\x" + Hex(c, 2);
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string Canonical(const FieldValue& v)
{
    // The case numbers are positions of the alternatives in FieldValue, so reordering that variant
    // would make std::get throw here.
    switch (v.index()) {
    case 0: return std::to_string(std::get<int32_t>(v));
    case 1: return std::to_string(std::get<int64_t>(v));
    case 2: return std::get<bool>(v) ? "true" : "false";
    case 3: return "0x" + Hex(BitsOf(std::get<double>(v)), 16);
    case 4: return "0x" + Hex(BitsOf(std::get<float>(v)), 8);
    case 5: return std::get<Decimal>(v).ToString();
    }
    return Quote(std::get<std::string>(v));
}

const char* CSharpType(FieldType t)
{
    switch (t) {
    case FieldType::Int32: return "int";
    case FieldType::Int64: return "long";
    case FieldType::Bool: return "bool";
    case FieldType::Double: return "double";
    case FieldType::Float: return "float";
    case FieldType::Decimal: return "decimal";
    case FieldType::String: break;
    }
    return "string";
}

// A C# expression with exactly the value v (helpers S, D, F, M are in the Fixture class).
std::string CSharpLiteral(const FieldValue& v)
{
    switch (v.index()) {
    // The unsigned cast gives the two's complement bits, and unchecked lets C# accept them as a
    // negative constant: -1 becomes 0xFFFFFFFFU.
    case 0: return "unchecked((int)0x" + Hex(static_cast<uint32_t>(std::get<int32_t>(v)), 8) + "U)";
    case 1: return "unchecked((long)0x" + Hex(static_cast<uint64_t>(std::get<int64_t>(v)), 16) + "UL)";
    case 2: return std::get<bool>(v) ? "true" : "false";
    case 3: return "D(unchecked((long)0x" + Hex(BitsOf(std::get<double>(v)), 16) + "UL))";
    case 4: return "F(unchecked((int)0x" + Hex(BitsOf(std::get<float>(v)), 8) + "U))";
    case 5: return "M(\"" + std::get<Decimal>(v).ToString() + "\")";
    }
    std::string hex;
    // Two hex digits per byte, so quotes, newlines and non-ASCII text need no escaping: the text
    // ab gives S("6162").
    for (unsigned char c : std::get<std::string>(v)) hex += Hex(c, 2);
    return "S(\"" + hex + "\")";
}

} // namespace

std::string CanonicalText(const SaveRecordView& view)
{
    std::string out;
    for (const auto& m : view.lists) {
        const RecordList& list = *m.list;
        out += m.name + ".count=" + std::to_string(list.Size()) + "\n";
        for (size_t r = 0; r < list.Size(); ++r)
            for (size_t f = 0; f < list.Schema().fields.size(); ++f)
                out += m.name + "[" + std::to_string(r) + "]." + list.Schema().fields[f].name + "=" +
                       Canonical(list.Get(r, f)) + "\n";
    }
    return out + "推送次数=" + std::to_string(view.推送次数) + "\n";
}

std::string CSharpRecords(const SaveRecordView& view)
{
    std::string out = "using System;\nusing System.Collections.Generic;\n\n";
    std::set<std::string> written;
    for (const auto& m : view.lists) {
        // Lists may share an element class. insert reports false for a name already written, so
        // the class is declared once, from the schema of its first list.
        if (!written.insert(m.elementClass).second) continue;
        out += "[Serializable]\npublic class " + m.elementClass + " {\n";
        for (const auto& f : m.list->Schema().fields) out += "    public " + std::string(CSharpType(f.type)) + " " + f.name + ";\n";
        out += "}\n\n";
    }
    out += "[Serializable]\npublic class SaveManager {\n";
    for (const auto& m : view.lists) out += "    public List<" + m.elementClass + "> " + m.name + ";\n";
    return out + "    public int 推送次数;\n}\n";
}

std::string CSharpFixture(const SaveRecordView& view)
{
    std::string fill, print;
    for (const auto& m : view.lists) {
        const RecordList& list = *m.list;
        const auto& fields = list.Schema().fields;
        // Without this assignment the C# member keeps its null default, which is why the generated
        // printing code tests for null before it reads Count or an element.
        if (list.Size() > 0) fill += "        s." + m.name + " = new List<" + m.elementClass + ">();\n";
        for (size_t r = 0; r < list.Size(); ++r) {
            // The braces give each generated record its own scope, so the name r can be reused.
            fill += "        { var r = new " + m.elementClass + "();";
            for (size_t f = 0; f < fields.size(); ++f) fill += " r." + fields[f].name + " = " + CSharpLiteral(list.Get(r, f)) + ";";
            fill += " s." + m.name + ".Add(r); }\n";
        }
        print += "        c.Count(\"" + m.name + "\", s." + m.name + " == null ? 0 : s." + m.name + ".Count);\n";
        print += "        for (int i = 0; s." + m.name + " != null && i < s." + m.name + ".Count; i++) {\n";
        for (const auto& f : fields)
            print += "            c.Put(\"" + m.name + "\", i, \"" + f.name + "\", s." + m.name + "[i]." + f.name + ");\n";
        print += "        }\n";
    }
    // Intern makes equal texts one object in C#, so repeated strings are shared references rather
    // than copies. The invariant culture keeps the decimal point a dot whatever the machine's
    // locale.
    return "using System;\nusing System.Collections.Generic;\nusing System.Globalization;\nusing System.Text;\n\n"
           "public static class Fixture {\n"
           "    static string S(string hex) {\n"
           "        var b = new byte[hex.Length / 2];\n"
           "        for (int i = 0; i < b.Length; i++) b[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);\n"
           "        return string.Intern(Encoding.UTF8.GetString(b));\n"
           "    }\n"
           "    static double D(long bits) { return BitConverter.Int64BitsToDouble(bits); }\n"
           "    static float F(int bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }\n"
           "    static decimal M(string text) { return decimal.Parse(text, NumberStyles.Number, CultureInfo.InvariantCulture); }\n\n"
           "    public static SaveManager Fill() {\n"
           "        var s = new SaveManager();\n" +
           fill + "        s.推送次数 = " + std::to_string(view.推送次数) +
           ";\n        return s;\n    }\n\n"
           "    public static void Print(SaveManager s, Canon c) {\n" +
           print + "        c.Put(\"推送次数\", s.推送次数);\n    }\n}\n";
}

} // namespace qm::interop
