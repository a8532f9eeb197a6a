-- Twin of nested.kivs: four nested loops, a million passes in all.
s = 0
for a = 1, 100 do
  for b = 1, 100 do
    for c = 1, 10 do
      for d = 1, 10 do
        s = s + 1
      end
    end
  end
end
print("s=" .. string.format("%d", s))
