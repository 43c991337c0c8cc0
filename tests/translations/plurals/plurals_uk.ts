<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ProgramDescription</name>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <translation>
            <numerusform>%n файл для кодування...</numerusform>
            <numerusform>%n файли для кодування...</numerusform>
            <numerusform>%n файлів для кодування...</numerusform>
        </translation>
    </message>
</context>
</TS>
