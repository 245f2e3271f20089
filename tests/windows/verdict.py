"""The verdict of a check script under Wine: each check printed as it is
made, its failures kept for the exit code (1 if failures else 0)."""

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok
