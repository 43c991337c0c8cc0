<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ProgramDescription</name>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <translation>
            <numerusform>%n файл для кодирования...</numerusform>
            <numerusform>%n файла для кодирования...</numerusform>
            <numerusform>%n файлов для кодирования...</numerusform>
        </translation>
    </message>
</context>
</TS>
