<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="strtxtFormMainQuarvex_001">
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
</context>
</TS>
