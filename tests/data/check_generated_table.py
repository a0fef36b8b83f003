#!/usr/bin/env python3
# check_generated_table.py GENERATOR TABLE: runs the generator into a scratch file and fails,
# naming the first level that differs, when its output is not the table in the tree. A table
# that has a generator is only ever changed through it, or the next run undoes the hand edit.
import json, subprocess, sys, tempfile, os

generator, table = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as tmp:
    out = os.path.join(tmp, "table.json")
    subprocess.run([sys.executable, generator, out], check=True)
    made, kept = open(out, "rb").read(), open(table, "rb").read()
    if made == kept:
        sys.exit(0)
    a, b = json.loads(made), json.loads(kept)
    where = "formatting only" if a == b else "the file's header"
    for x, y in zip(a.get("levels", []), b.get("levels", [])):
        if x != y:
            where = "level %s" % x.get("index", "?")
            break
    print("%s is not what %s writes (first difference: %s); run it with the table as its argument"
          % (table, generator, where))
    sys.exit(1)
