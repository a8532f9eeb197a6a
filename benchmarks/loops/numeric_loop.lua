-- Twin of numeric_loop.kiv: 2,000,000 passes over two globals.
x = 0
y = 0
for i = 1, 2000 do
  for j = 1, 1000 do
    x = x + 1
    y = x * 2 - 1
  end
end
print("x=" .. string.format("%d", x))
print("y=" .. string.format("%d", y))
