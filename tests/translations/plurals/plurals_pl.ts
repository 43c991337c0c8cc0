<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ProgramDescription</name>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <translation>
            <numerusform>%n plik do zakodowania...</numerusform>
            <numerusform>%n pliki do zakodowania...</numerusform>
            <numerusform>%n plików do zakodowania...</numerusform>
        </translation>
    </message>
</context>
</TS>
