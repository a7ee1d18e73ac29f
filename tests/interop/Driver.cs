// The C# side of the interoperability test, run with mono:
//   assembly     prints the full name of the assembly holding SaveManager
//   write FILE   serialises Fixture.Fill() into FILE with BinaryFormatter
//   read FILE    deserialises FILE and prints its canonical text
//   bench FILE N deserialises FILE and serialises the result N times each (after one
//                warm-up call) and prints the mean milliseconds of each and the sizes
using System;
using System.Collections;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// Lines as InteropText.cpp's CanonicalText writes them, built as UTF-8 bytes.
public class Canon {
    readonly MemoryStream bytes = new MemoryStream();

    public void Count(string list, int n) { Line(list + ".count", n.ToString(CultureInfo.InvariantCulture)); }
    public void Put(string name, int v) { Line(name, v.ToString(CultureInfo.InvariantCulture)); }
    public void Put(string list, int i, string field, int v) { Line(Key(list, i, field), v.ToString(CultureInfo.InvariantCulture)); }
    public void Put(string list, int i, string field, long v) { Line(Key(list, i, field), v.ToString(CultureInfo.InvariantCulture)); }
    public void Put(string list, int i, string field, bool v) { Line(Key(list, i, field), v ? "true" : "false"); }
    public void Put(string list, int i, string field, double v) { Line(Key(list, i, field), "0x" + BitConverter.DoubleToInt64Bits(v).ToString("X16")); }
    public void Put(string list, int i, string field, float v) { Line(Key(list, i, field), "0x" + BitConverter.ToInt32(BitConverter.GetBytes(v), 0).ToString("X8")); }
    public void Put(string list, int i, string field, decimal v) { Line(Key(list, i, field), v.ToString(CultureInfo.InvariantCulture)); }
    public void Put(string list, int i, string field, string v) { Line(Key(list, i, field), Quote(v ?? "")); }

    public byte[] ToArray() { return bytes.ToArray(); }

    static string Key(string list, int i, string field) { return list + "[" + i.ToString(CultureInfo.InvariantCulture) + "]." + field; }

    static string Quote(string s) {
        var sb = new StringBuilder("\"");
        foreach (char c in s) {
            if (c < 0x20 || c == '"' || c == '\\' || c == 0x7F) sb.Append("\\x" + ((int)c).ToString("X2"));
            else sb.Append(c);
        }
        return sb.Append('"').ToString();
    }

    void Line(string key, string value) {
        byte[] b = new UTF8Encoding(false).GetBytes(key + "=" + value + "\n");
        bytes.Write(b, 0, b.Length);
    }
}

public static class Driver {
    static void Out(byte[] b) {
        using (var stdout = Console.OpenStandardOutput()) stdout.Write(b, 0, b.Length);
    }

    static double MeanMilliseconds(int n, Action f) {
        f();
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < n; i++) f();
        return watch.Elapsed.TotalMilliseconds / n;
    }

    static int RecordCount(SaveManager s) {
        int n = 0;
        foreach (var f in typeof(SaveManager).GetFields()) {
            var list = f.GetValue(s) as ICollection;
            if (list != null) n += list.Count;
        }
        return n;
    }

    static int Bench(string path, int n) {
        byte[] file = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        SaveManager s = null;
        byte[] written = null;
        double read = MeanMilliseconds(n, () => { s = (SaveManager)formatter.Deserialize(new MemoryStream(file)); });
        double write = MeanMilliseconds(n, () => {
            var m = new MemoryStream();
            formatter.Serialize(m, s);
            written = m.ToArray();
        });
        var inv = CultureInfo.InvariantCulture;
        Console.WriteLine("records=" + RecordCount(s).ToString(inv));
        Console.WriteLine("deserialise_ms=" + read.ToString("F3", inv));
        Console.WriteLine("serialise_ms=" + write.ToString("F3", inv));
        Console.WriteLine("file_bytes=" + file.Length.ToString(inv));
        Console.WriteLine("serialised_bytes=" + written.Length.ToString(inv));
        return 0;
    }

    public static int Main(string[] args) {
        if (args.Length == 1 && args[0] == "assembly") {
            Out(Encoding.UTF8.GetBytes(typeof(SaveManager).Assembly.FullName + "\n"));
            return 0;
        }
        if (args.Length == 2 && args[0] == "write") {
            using (var f = File.Create(args[1])) new BinaryFormatter().Serialize(f, Fixture.Fill());
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            SaveManager s;
            using (var f = File.OpenRead(args[1])) s = (SaveManager)new BinaryFormatter().Deserialize(f);
            var c = new Canon();
            Fixture.Print(s, c);
            Out(c.ToArray());
            return 0;
        }
        if (args.Length == 3 && args[0] == "bench") return Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
        Console.Error.WriteLine("usage: Driver.exe assembly | write FILE | read FILE | bench FILE N");
        return 2;
    }
}
