<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ProgramDescription</name>
    <message numerus="yes">
        <source>%n files to encode...</source>
        <translation>
            <numerusform>لا ملفات للترميز (%n)</numerusform>
            <numerusform>ملف واحد للترميز (%n)</numerusform>
            <numerusform>ملفان للترميز (%n)</numerusform>
            <numerusform>%n ملفات للترميز</numerusform>
            <numerusform>%n ملفًا للترميز</numerusform>
            <numerusform>%n ملف للترميز</numerusform>
        </translation>
    </message>
</context>
</TS>
