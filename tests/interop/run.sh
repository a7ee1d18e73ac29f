#!/usr/bin/env bash
# Mono interoperability test of the save codec.
# Usage: run.sh setup|mono-reads-ours|ours-read-mono WORKDIR TOOL [TOOL OPTIONS...]
#   setup            builds the C# record assembly (Assembly-CSharp) and driver from our schemas,
#                    checks the assembly's full name and that the driver prints the record as we do
#   mono-reads-ours  BinaryFormatter reads the file we encode
#   ours-read-mono   we decode the file BinaryFormatter writes
set -euo pipefail
mode=$1 work=$2
tool=("${@:3}")
here=$(cd "$(dirname "$0")" && pwd)

for t in mcs mono; do
  command -v "$t" >/dev/null || { echo "FAIL: '$t' not found; install mono-mcs and mono-runtime (scripts/setup.sh does)"; exit 1; }
done

same() {   # same EXPECTED ACTUAL WHAT
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: $3"; diff "$1" "$2" | head -40; exit 1
  fi
}

case $mode in
setup)
  rm -rf "$work" && mkdir -p "$work" && cd "$work"
  "${tool[@]}" csharp .
  mcs -nologo -codepage:utf8 -target:library -out:Assembly-CSharp.dll Records.cs
  mcs -nologo -codepage:utf8 -r:Assembly-CSharp.dll -out:Driver.exe "$here/Driver.cs" Fixture.cs
  "${tool[@]}" expected > expected.txt
  echo "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null" > assembly.expected
  mono Driver.exe assembly > assembly.txt
  same assembly.expected assembly.txt "assembly full name"
  mono Driver.exe write mono.bin
  mono Driver.exe read mono.bin > mono-from-mono.txt
  same expected.txt mono-from-mono.txt "the C# driver's own round trip"
  ;;
mono-reads-ours)
  cd "$work"
  "${tool[@]}" write ours.bin
  mono Driver.exe read ours.bin > mono-from-ours.txt
  same expected.txt mono-from-ours.txt "BinaryFormatter reading our file"
  ;;
ours-read-mono)
  cd "$work"
  "${tool[@]}" read mono.bin > ours-from-mono.txt
  same expected.txt ours-from-mono.txt "our decoder reading BinaryFormatter's file"
  ;;
*) echo "unknown mode $mode"; exit 2 ;;
esac
echo "ok: $mode"
