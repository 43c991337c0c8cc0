<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ProgramDescription</name>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <translation>
            <numerusform>%n soubor ke kódování...</numerusform>
            <numerusform>%n soubory ke kódování...</numerusform>
            <numerusform>%n souborů ke kódování...</numerusform>
        </translation>
    </message>
</context>
</TS>
