[playlist]
File1=/m/a.wav
File2="file:///m/b%20c.wav"
NumberOfEntries=2
Version=2
