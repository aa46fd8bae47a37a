"""The measuring scripts of bench/run.sh: the desktop, the four parts, the report."""
